// The sample host's own texts in Spanish (Spain), in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Paper names are translated here where Spanish has its own: Letter becomes "Carta" and Legal
// becomes "Oficio", while the measures beside them stay the same as in the other tables, 8,5 x 11
// and 8,5 x 14. SizeCustom and ServedCustomSize start with the same word, "Personalizado", so a
// change of wording belongs in both. With 7.25, 10.5 and "pulgadas" the second gives
// "Personalizado (7.25 x 10.50 pulgadas)". ServedInches is in lower case because it stands inside
// that text, whereas UnitInches is a label of its own.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automático"},
    {Text::SourceFlatbed, L"Cristal"},
    {Text::SourceFeeder, L"Alimentador de documentos"},
    {Text::DestinationFolder, L"Carpeta local o de red"},
    {Text::DestinationEmail, L"Correo electrónico"},
    {Text::DestinationApplication, L"Aplicación"},
    {Text::ItemDocument, L"Documento"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"En color"},
    {Text::ColorGrayscale, L"Escala de grises"},
    {Text::ColorBlackAndWhite, L"Blanco y negro"},
    {Text::HalftoneNone, L"Ninguno"},
    {Text::HalftoneDither, L"Tramado"},
    {Text::HalftoneDiffusion, L"Difusión de errores"},
    {Text::OneSide, L"1 cara"},
    {Text::TwoSides, L"2 caras"},
    {Text::TopEdgeFirst, L"Borde superior primero"},
    {Text::LeftEdgeFirst, L"Borde izquierdo primero"},
    {Text::FaceDownTopEdge, L"Boca abajo, borde superior al fondo"},
    {Text::FaceDownLeftEdge, L"Boca abajo, borde izquierdo al fondo"},
    {Text::SizeSameAsInput, L"Igual que la entrada"},
    {Text::SizeLetter, L"Carta (8,5 x 11 pulg.)"},
    {Text::SizeLegal, L"Oficio (8,5 x 14 pulg.)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Ejecutivo (7,25 x 10,5 pulg.)"},
    {Text::SizeCustom, L"Personalizado"},
    {Text::SizeScanArea, L"Área de escaneo"},
    {Text::UnitInches, L"Pulgadas"},
    {Text::UnitCentimetres, L"Centímetros"},
    {Text::AfterSavingNothing, L"No hacer nada"},
    {Text::AfterSavingOpenFolder, L"Abrir la carpeta"},
    {Text::OcrEnglish, L"Inglés"},
    {Text::OcrGerman, L"Alemán"},
    {Text::OcrFrench, L"Francés"},
    {Text::OrientationPortrait, L"Vertical"},
    {Text::OrientationLandscape, L"Horizontal"},
    {Text::FillWhite, L"Blanco"},
    {Text::FillBlack, L"Negro"},
    {Text::BackgroundSmooth, L"Suavizar fondo"},
    {Text::BackgroundRemove, L"Quitar fondo"},
    {Text::MergeTopBottom, L"Anverso arriba, reverso debajo"},
    {Text::MergeSideBySide, L"Anverso y reverso uno al lado del otro"},
    {Text::OutputColor, L"En color"},
    {Text::OutputGrayscale, L"Escala de grises"},
    {Text::OutputBlackAndWhite, L"Blanco y negro"},
    {Text::MultipickNormalDetection, L"Detección normal para el resto del trabajo"},
    {Text::MultipickNoDetection, L"Sin detección para el resto del trabajo"},
    {Text::MultipickSkipOnePage, L"Omitir la detección en una página"},
    {Text::NewShortcutFromCurrent, L"Acceso directo de escaneo actual"},
    {Text::ShortcutGeneralScan, L"Escaneo general"},
    {Text::ShortcutPhotoToJpeg, L"Foto a JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF en blanco y negro"},
    {Text::ShortcutEmail, L"Escanear a correo electrónico"},
    {Text::ServedInches, L"pulgadas"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Personalizado (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Alimentador automático de documentos"},
    {Text::DeviceName, L"Escáner virtual Orvan %d"},
    {Text::TitleText, L"Host de ejemplo con un escáner virtual"},
    {Text::ShortcutFileDamaged, L"El archivo de accesos directos de escaneo estaba dañado y se ha apartado como %s; se "
                                L"han cargado los accesos directos de escaneo integrados."},
};

} // namespace

// Ties the Spanish entries to 1034, a Windows language identifier for Spanish as used in Spain
// (0x040A, that is 1024 + 10). Latin American variants share the low part, 10, but have other
// numbers, so this table's number does not stand for them. The initializer passes the values by
// position, number first and entries second, so it depends on the order in which HostTextTable
// takes them; a change to that type has to be carried through each language source.
const HostTextTable kHostTexts1034{1034, kEntries};

} // namespace SampleHost
