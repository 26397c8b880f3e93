// The sample host's own texts in Arabic (Saudi Arabia), in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Each row pairs a text id with its wording, so the id and not the place in the list says what a
// string is for. Some wordings repeat, such as the inch under UnitInches and ServedInches, but
// each id has its own row and can be reworded alone. Placeholders belong to the code that fills
// them and must keep their kind and order: two numbers and then a string in ServedCustomSize, one
// integer in DeviceName. In ShortcutFileDamaged, CShortcutManager::Load searches for the literal
// %s and puts a path there; without it the message would name no file.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"تلقائي"},
    {Text::SourceFlatbed, L"السطح المسطح"},
    {Text::SourceFeeder, L"وحدة تغذية المستندات"},
    {Text::DestinationFolder, L"مجلد محلي أو شبكة"},
    {Text::DestinationEmail, L"البريد الإلكتروني"},
    {Text::DestinationApplication, L"تطبيق"},
    {Text::ItemDocument, L"مستند"},
    {Text::ItemPhoto, L"صورة"},
    {Text::ColorColor, L"ألوان"},
    {Text::ColorGrayscale, L"تدرج الرمادي"},
    {Text::ColorBlackAndWhite, L"أبيض وأسود"},
    {Text::HalftoneNone, L"بلا"},
    {Text::HalftoneDither, L"تنقيط"},
    {Text::HalftoneDiffusion, L"انتشار الخطأ"},
    {Text::OneSide, L"وجه واحد"},
    {Text::TwoSides, L"وجهان"},
    {Text::TopEdgeFirst, L"الحافة العلوية أولاً"},
    {Text::LeftEdgeFirst, L"الحافة اليسرى أولاً"},
    {Text::FaceDownTopEdge, L"الوجه لأسفل، الحافة العلوية للخلف"},
    {Text::FaceDownLeftEdge, L"الوجه لأسفل، الحافة اليسرى للخلف"},
    {Text::SizeSameAsInput, L"مثل الإدخال"},
    {Text::SizeLetter, L"Letter (8.5 x 11 بوصة)"},
    {Text::SizeLegal, L"Legal (8.5 x 14 بوصة)"},
    {Text::SizeA4, L"A4 (210 x 297 مم)"},
    {Text::SizeA5, L"A5 (148 x 210 مم)"},
    {Text::SizeExecutive, L"Executive (7.25 x 10.5 بوصة)"},
    {Text::SizeCustom, L"مخصص"},
    {Text::SizeScanArea, L"منطقة المسح"},
    {Text::UnitInches, L"بوصة"},
    {Text::UnitCentimetres, L"سنتيمترات"},
    {Text::AfterSavingNothing, L"عدم القيام بأي إجراء"},
    {Text::AfterSavingOpenFolder, L"فتح المجلد"},
    {Text::OcrEnglish, L"الإنجليزية"},
    {Text::OcrGerman, L"الألمانية"},
    {Text::OcrFrench, L"الفرنسية"},
    {Text::OrientationPortrait, L"عمودي"},
    {Text::OrientationLandscape, L"أفقي"},
    {Text::FillWhite, L"أبيض"},
    {Text::FillBlack, L"أسود"},
    {Text::BackgroundSmooth, L"تنعيم الخلفية"},
    {Text::BackgroundRemove, L"إزالة الخلفية"},
    {Text::MergeTopBottom, L"الوجه الأمامي أعلى والخلفي أسفله"},
    {Text::MergeSideBySide, L"الوجهان جنبًا إلى جنب"},
    {Text::OutputColor, L"ألوان"},
    {Text::OutputGrayscale, L"تدرج الرمادي"},
    {Text::OutputBlackAndWhite, L"أبيض وأسود"},
    {Text::MultipickNormalDetection, L"اكتشاف عادي لبقية المهمة"},
    {Text::MultipickNoDetection, L"بلا اكتشاف لبقية المهمة"},
    {Text::MultipickSkipOnePage, L"تخطي الاكتشاف في صفحة واحدة"},
    {Text::NewShortcutFromCurrent, L"اختصار المسح الضوئي الحالي"},
    {Text::ShortcutGeneralScan, L"مسح ضوئي عام"},
    {Text::ShortcutPhotoToJpeg, L"صورة إلى JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF أبيض وأسود"},
    {Text::ShortcutEmail, L"مسح ضوئي إلى البريد الإلكتروني"},
    {Text::ServedInches, L"بوصة"},
    {Text::ServedCentimetres, L"سم"},
    {Text::ServedCustomSize, L"مخصص (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"وحدة تغذية المستندات التلقائية"},
    {Text::DeviceName, L"الماسحة الضوئية الافتراضية Orvan %d"},
    {Text::TitleText, L"مضيف تجريبي بماسحة ضوئية افتراضية"},
    {Text::ShortcutFileDamaged,
     L"تلف ملف اختصارات المسح الضوئي ونُقل جانبًا باسم %s؛ وتم تحميل اختصارات المسح الضوئي المضمنة."},
};

} // namespace

// 1025 is the Windows language identifier of Arabic (Saudi Arabia), hexadecimal 0401: primary
// language 1 plus sublanguage 1 shifted left by ten bits, so 1024 + 1. The number in the name and
// the one in the initializer have to agree. The object stands outside the unnamed namespace,
// unlike kEntries, which can be reached from elsewhere only through it.
const HostTextTable kHostTexts1025{1025, kEntries};

} // namespace SampleHost
