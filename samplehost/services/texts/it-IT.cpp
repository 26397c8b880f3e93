// The sample host's own texts in Italian, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatico"},
    {Text::SourceFlatbed, L"Piano"},
    {Text::SourceFeeder, L"Alimentatore documenti"},
    {Text::DestinationFolder, L"Cartella locale o di rete"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Applicazione"},
    {Text::ItemDocument, L"Documento"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"Colore"},
    {Text::ColorGrayscale, L"Scala di grigi"},
    {Text::ColorBlackAndWhite, L"Bianco e nero"},
    {Text::HalftoneNone, L"Nessuno"},
    {Text::HalftoneDither, L"Retinatura"},
    {Text::HalftoneDiffusion, L"Diffusione errore"},
    {Text::OneSide, L"Fronte"},
    {Text::TwoSides, L"Fronte/retro"},
    {Text::TopEdgeFirst, L"Prima il bordo superiore"},
    {Text::LeftEdgeFirst, L"Prima il bordo sinistro"},
    {Text::FaceDownTopEdge, L"Lato stampato in basso, bordo superiore in fondo"},
    {Text::FaceDownLeftEdge, L"Lato stampato in basso, bordo sinistro in fondo"},
    {Text::SizeSameAsInput, L"Come l'originale"},
    {Text::SizeLetter, L"Letter (8,5 x 11 poll.)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 poll.)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 poll.)"},
    {Text::SizeCustom, L"Personalizzato"},
    {Text::SizeScanArea, L"Area di scansione"},
    {Text::UnitInches, L"Pollici"},
    {Text::UnitCentimetres, L"Centimetri"},
    {Text::AfterSavingNothing, L"Non fare nulla"},
    {Text::AfterSavingOpenFolder, L"Apri la cartella"},
    {Text::OcrEnglish, L"Inglese"},
    {Text::OcrGerman, L"Tedesco"},
    {Text::OcrFrench, L"Francese"},
    {Text::OrientationPortrait, L"Verticale"},
    {Text::OrientationLandscape, L"Orizzontale"},
    {Text::FillWhite, L"Bianco"},
    {Text::FillBlack, L"Nero"},
    {Text::BackgroundSmooth, L"Uniforma sfondo"},
    {Text::BackgroundRemove, L"Rimuovi sfondo"},
    {Text::MergeTopBottom, L"Fronte sopra, retro sotto"},
    {Text::MergeSideBySide, L"Fronte e retro affiancati"},
    {Text::OutputColor, L"Colore"},
    {Text::OutputGrayscale, L"Scala di grigi"},
    {Text::OutputBlackAndWhite, L"Bianco e nero"},
    {Text::MultipickNormalDetection, L"Rilevamento normale per il resto del lavoro"},
    {Text::MultipickNoDetection, L"Nessun rilevamento per il resto del lavoro"},
    {Text::MultipickSkipOnePage, L"Salta il rilevamento su una pagina"},
    {Text::NewShortcutFromCurrent, L"Collegamento di scansione corrente"},
    {Text::ShortcutGeneralScan, L"Scansione generica"},
    {Text::ShortcutPhotoToJpeg, L"Foto in JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF in bianco e nero"},
    {Text::ShortcutEmail, L"Scansione a e-mail"},
    {Text::ServedInches, L"pollici"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Personalizzato (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Alimentatore automatico documenti"},
    {Text::DeviceName, L"Scanner virtuale Orvan %d"},
    {Text::TitleText, L"Host di esempio con uno scanner virtuale"},
    {Text::ShortcutFileDamaged, L"Il file dei collegamenti di scansione era danneggiato ed è stato messo da parte come "
                                L"%s; sono stati caricati i collegamenti di scansione predefiniti."},
};

} // namespace

const HostTextTable kHostTexts1040{1040, kEntries};

} // namespace SampleHost
