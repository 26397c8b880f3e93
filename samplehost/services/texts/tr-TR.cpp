// The sample host's own texts in Turkish, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Turkish has a dotted and a dotless i as separate letters, seen in "İngilizce" and "Tarayıcı", so
// changing the case of these texts with rules made for English would alter the spelling. Type the
// form that is to be shown. The apostrophe in "JPEG'e" sets a case ending off from the
// abbreviation and needs no escape inside a string literal. In ShortcutFileDamaged the %s stands
// in mid-sentence, before "olarak", and the text after it depends on that place. DeviceName takes
// an int: 1 gives "Orvan Sanal Tarayıcı 1".
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Otomatik"},
    {Text::SourceFlatbed, L"Düz yatak"},
    {Text::SourceFeeder, L"Belge Besleyici"},
    {Text::DestinationFolder, L"Yerel veya Ağ Klasörü"},
    {Text::DestinationEmail, L"E-posta"},
    {Text::DestinationApplication, L"Uygulama"},
    {Text::ItemDocument, L"Belge"},
    {Text::ItemPhoto, L"Fotoğraf"},
    {Text::ColorColor, L"Renkli"},
    {Text::ColorGrayscale, L"Gri"},
    {Text::ColorBlackAndWhite, L"Siyah/Beyaz"},
    {Text::HalftoneNone, L"Yok"},
    {Text::HalftoneDither, L"Titreklik"},
    {Text::HalftoneDiffusion, L"Hata Dağıtma"},
    {Text::OneSide, L"Tek taraflı"},
    {Text::TwoSides, L"Çift taraflı"},
    {Text::TopEdgeFirst, L"Önce Üst Kenar"},
    {Text::LeftEdgeFirst, L"Önce Sol Kenar"},
    {Text::FaceDownTopEdge, L"Yüzü aşağıda, üst kenar arkada"},
    {Text::FaceDownLeftEdge, L"Yüzü aşağıda, sol kenar arkada"},
    {Text::SizeSameAsInput, L"Girişle Aynı"},
    {Text::SizeLetter, L"Letter (8,5 x 11 inç)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 inç)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 inç)"},
    {Text::SizeCustom, L"Özel"},
    {Text::SizeScanArea, L"Tarama Alanı"},
    {Text::UnitInches, L"Inç"},
    {Text::UnitCentimetres, L"Santimetre"},
    {Text::AfterSavingNothing, L"Hiçbir şey yapma"},
    {Text::AfterSavingOpenFolder, L"Klasörü aç"},
    {Text::OcrEnglish, L"İngilizce"},
    {Text::OcrGerman, L"Almanca"},
    {Text::OcrFrench, L"Fransızca"},
    {Text::OrientationPortrait, L"Dikey"},
    {Text::OrientationLandscape, L"Yatay"},
    {Text::FillWhite, L"Beyaz"},
    {Text::FillBlack, L"Siyah"},
    {Text::BackgroundSmooth, L"Arka Planı Yumuşat"},
    {Text::BackgroundRemove, L"Arka Planı Kaldır"},
    {Text::MergeTopBottom, L"Ön yüz üstte, arka yüz altta"},
    {Text::MergeSideBySide, L"Ön ve arka yüz yan yana"},
    {Text::OutputColor, L"Renkli"},
    {Text::OutputGrayscale, L"Gri"},
    {Text::OutputBlackAndWhite, L"Siyah/Beyaz"},
    {Text::MultipickNormalDetection, L"İşin geri kalanı için normal algılama"},
    {Text::MultipickNoDetection, L"İşin geri kalanı için algılama yok"},
    {Text::MultipickSkipOnePage, L"Bir sayfada algılamayı atla"},
    {Text::NewShortcutFromCurrent, L"Geçerli Tarama Kısayolu"},
    {Text::ShortcutGeneralScan, L"Genel Tarama"},
    {Text::ShortcutPhotoToJpeg, L"Fotoğraftan JPEG'e"},
    {Text::ShortcutBlackAndWhitePdf, L"Siyah Beyaz PDF"},
    {Text::ShortcutEmail, L"E-postaya Tara"},
    {Text::ServedInches, L"inç"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Özel (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Otomatik Belge Besleyici"},
    {Text::DeviceName, L"Orvan Sanal Tarayıcı %d"},
    {Text::TitleText, L"Sanal tarayıcılı örnek ana bilgisayar"},
    {Text::ShortcutFileDamaged,
     L"Tarama Kısayolları dosyası bozuktu ve %s olarak bir kenara alındı; yerleşik Tarama Kısayolları yüklendi."},
};

} // namespace

// Ties these rows to 1055. The object is const, so code that reaches it can read the table but not
// assign to it, and a changed wording means an edit above and a rebuild. For another source file
// to use it by name, an extern declaration has to be visible before this definition, because const
// alone would keep the name local to this file. The number in the name and the one in the braces
// must agree.
const HostTextTable kHostTexts1055{1055, kEntries};

} // namespace SampleHost
