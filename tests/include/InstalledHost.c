/*
 * A C host built only from what `cmake --install` gives: the installed headers and the DLL's import
 * library. It answers 0 when the DLL it was linked against loads beside it and its analysis exports
 * give their stated failure values for a missing image.
 */
#include <OrvanScanUI/ImageAnalysis.h>

int main(void)
{
    multiphoto_result* none = 0;
    return getPageType(0) == -1 && deskew(0) == 0.0 && MultiPhotoDetect(0, none) == 0 ? 0 : 1;
}
