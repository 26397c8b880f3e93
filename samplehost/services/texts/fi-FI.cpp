// The sample host's own texts in Finnish, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Finnish marks the role of a noun by its ending, which a placeholder can't take on.
// ShortcutFileDamaged therefore puts "nimellä" before %s: that word carries the ending, and the
// inserted name can stay as it is. In the same way "tuumaa" is the form used after a number, so
// 8.5, 11 and "tuumaa" give "Mukautettu (8.50 x 11.00 tuumaa)". Keep this in mind when rewording,
// because a sentence that needs an ending on the inserted text can't be built from these formats.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automaattinen"},
    {Text::SourceFlatbed, L"Tasoskanneri"},
    {Text::SourceFeeder, L"Asiakirjansyöttölaite"},
    {Text::DestinationFolder, L"Paikallinen tai verkkokansio"},
    {Text::DestinationEmail, L"Sähköposti"},
    {Text::DestinationApplication, L"Sovellus"},
    {Text::ItemDocument, L"Asiakirja"},
    {Text::ItemPhoto, L"Valokuva"},
    {Text::ColorColor, L"Väri"},
    {Text::ColorGrayscale, L"Harmaasävy"},
    {Text::ColorBlackAndWhite, L"Mustavalko"},
    {Text::HalftoneNone, L"Ei mitään"},
    {Text::HalftoneDither, L"Rasterointi"},
    {Text::HalftoneDiffusion, L"Virheen levitys"},
    {Text::OneSide, L"Yksipuolinen"},
    {Text::TwoSides, L"Kaksipuolinen"},
    {Text::TopEdgeFirst, L"Yläreuna ensin"},
    {Text::LeftEdgeFirst, L"Vasen reuna ensin"},
    {Text::FaceDownTopEdge, L"Kuvapuoli alaspäin, yläreuna takana"},
    {Text::FaceDownLeftEdge, L"Kuvapuoli alaspäin, vasen reuna takana"},
    {Text::SizeSameAsInput, L"Sama kuin syöte"},
    {Text::SizeLetter, L"Letter (8,5 x 11 tuumaa)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 tuumaa)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 tuumaa)"},
    {Text::SizeCustom, L"Mukautettu"},
    {Text::SizeScanArea, L"Skannausalue"},
    {Text::UnitInches, L"Tuumaa"},
    {Text::UnitCentimetres, L"Senttimetrit"},
    {Text::AfterSavingNothing, L"Älä tee mitään"},
    {Text::AfterSavingOpenFolder, L"Avaa kansio"},
    {Text::OcrEnglish, L"Englanti"},
    {Text::OcrGerman, L"Saksa"},
    {Text::OcrFrench, L"Ranska"},
    {Text::OrientationPortrait, L"Pysty"},
    {Text::OrientationLandscape, L"Vaaka"},
    {Text::FillWhite, L"Valkoinen"},
    {Text::FillBlack, L"Musta"},
    {Text::BackgroundSmooth, L"Tasoita tausta"},
    {Text::BackgroundRemove, L"Poista tausta"},
    {Text::MergeTopBottom, L"Etupuoli ylhäällä, takapuoli alla"},
    {Text::MergeSideBySide, L"Etu- ja takapuoli vierekkäin"},
    {Text::OutputColor, L"Väri"},
    {Text::OutputGrayscale, L"Harmaasävy"},
    {Text::OutputBlackAndWhite, L"Mustavalko"},
    {Text::MultipickNormalDetection, L"Normaali tunnistus työn loppuun"},
    {Text::MultipickNoDetection, L"Ei tunnistusta työn loppuun"},
    {Text::MultipickSkipOnePage, L"Ohita tunnistus yhdellä sivulla"},
    {Text::NewShortcutFromCurrent, L"Nykyinen skannauspikavalinta"},
    {Text::ShortcutGeneralScan, L"Yleinen skannaus"},
    {Text::ShortcutPhotoToJpeg, L"Valokuva JPEG-muotoon"},
    {Text::ShortcutBlackAndWhitePdf, L"Mustavalkoinen PDF"},
    {Text::ShortcutEmail, L"Skannaus sähköpostiin"},
    {Text::ServedInches, L"tuumaa"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Mukautettu (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automaattinen asiakirjansyöttölaite"},
    {Text::DeviceName, L"Orvan-virtuaaliskanneri %d"},
    {Text::TitleText, L"Esimerkkiisäntä virtuaaliskannerilla"},
    {Text::ShortcutFileDamaged, L"Skannauspikavalintojen tiedosto oli vioittunut, ja se siirrettiin sivuun nimellä %s; "
                                L"sisäiset skannauspikavalinnat ladattiin."},
};

} // namespace

// Ties the Finnish entries to 1035, the Windows language identifier for Finnish (0x040B, that is
// 1024 + 11). The object is const and has no code that fills it at run time in this source; its
// content comes entirely from the initializer. A text is therefore changed in kEntries and takes
// effect after a rebuild. If the number were changed in the initializer alone, the name
// kHostTexts1035 would still compile while the table carried another language's number.
const HostTextTable kHostTexts1035{1035, kEntries};

} // namespace SampleHost
