// The sample host's own texts in Croatian, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatski"},
    {Text::SourceFlatbed, L"Staklo skenera"},
    {Text::SourceFeeder, L"Ulagač dokumenata"},
    {Text::DestinationFolder, L"Lokalna ili mrežna mapa"},
    {Text::DestinationEmail, L"E-pošta"},
    {Text::DestinationApplication, L"Aplikacija"},
    {Text::ItemDocument, L"Dokument"},
    {Text::ItemPhoto, L"Fotografija"},
    {Text::ColorColor, L"Boja"},
    {Text::ColorGrayscale, L"Sivi tonovi"},
    {Text::ColorBlackAndWhite, L"Crno-bijelo"},
    {Text::HalftoneNone, L"Ništa"},
    {Text::HalftoneDither, L"Raspršivanje"},
    {Text::HalftoneDiffusion, L"Difuzija pogreške"},
    {Text::OneSide, L"Jednostrano"},
    {Text::TwoSides, L"Dvostrano"},
    {Text::TopEdgeFirst, L"Najprije gornji rub"},
    {Text::LeftEdgeFirst, L"Najprije lijevi rub"},
    {Text::FaceDownTopEdge, L"Licem prema dolje, gornji rub straga"},
    {Text::FaceDownLeftEdge, L"Licem prema dolje, lijevi rub straga"},
    {Text::SizeSameAsInput, L"Isto kao ulaz"},
    {Text::SizeLetter, L"Letter (8,5 x 11 in)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 in)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 in)"},
    {Text::SizeCustom, L"Prilagođeno"},
    {Text::SizeScanArea, L"Područje skeniranja"},
    {Text::UnitInches, L"Inči"},
    {Text::UnitCentimetres, L"Centimetri"},
    {Text::AfterSavingNothing, L"Ne radi ništa"},
    {Text::AfterSavingOpenFolder, L"Otvori mapu"},
    {Text::OcrEnglish, L"Engleski"},
    {Text::OcrGerman, L"Njemački"},
    {Text::OcrFrench, L"Francuski"},
    {Text::OrientationPortrait, L"Okomito"},
    {Text::OrientationLandscape, L"Vodoravno"},
    {Text::FillWhite, L"Bijelo"},
    {Text::FillBlack, L"Crno"},
    {Text::BackgroundSmooth, L"Zagladi pozadinu"},
    {Text::BackgroundRemove, L"Ukloni pozadinu"},
    {Text::MergeTopBottom, L"Prednja strana gore, stražnja ispod"},
    {Text::MergeSideBySide, L"Prednja i stražnja strana jedna uz drugu"},
    {Text::OutputColor, L"Boja"},
    {Text::OutputGrayscale, L"Sivi tonovi"},
    {Text::OutputBlackAndWhite, L"Crno-bijelo"},
    {Text::MultipickNormalDetection, L"Uobičajeno otkrivanje za ostatak zadatka"},
    {Text::MultipickNoDetection, L"Bez otkrivanja za ostatak zadatka"},
    {Text::MultipickSkipOnePage, L"Preskoči otkrivanje na jednoj stranici"},
    {Text::NewShortcutFromCurrent, L"Trenutačni prečac za skeniranje"},
    {Text::ShortcutGeneralScan, L"Opće skeniranje"},
    {Text::ShortcutPhotoToJpeg, L"Fotografija u JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Crno-bijeli PDF"},
    {Text::ShortcutEmail, L"Skeniraj u e-poštu"},
    {Text::ServedInches, L"inči"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Prilagođeno (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatski ulagač dokumenata"},
    {Text::DeviceName, L"Orvan virtualni skener %d"},
    {Text::TitleText, L"Ogledni domaćin s virtualnim skenerom"},
    {Text::ShortcutFileDamaged, L"Datoteka prečaca za skeniranje bila je oštećena i odložena je kao %s; učitani su "
                                L"ugrađeni prečaci za skeniranje."},
};

} // namespace

const HostTextTable kHostTexts1050{1050, kEntries};

} // namespace SampleHost
