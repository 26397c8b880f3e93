// The sample host's own texts in Hebrew, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// The abbreviations for millimetres and centimetres contain a double quote, written \" because a
// bare one would end the literal; the apostrophe in the word for inch needs no escape inside a
// string. Hebrew is stored in reading order and turned right to left only when displayed, so the
// placeholders still take their arguments in stored order: two numbers, then the unit. Size labels
// use a decimal point here, 8.5 and not 8,5, which matches the 8.50 that %.2f gives in the default
// C locale.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"אוטומטי"},
    {Text::SourceFlatbed, L"משטח זכוכית"},
    {Text::SourceFeeder, L"מזין מסמכים"},
    {Text::DestinationFolder, L"תיקייה מקומית או תיקיית רשת"},
    {Text::DestinationEmail, L"דואר אלקטרוני"},
    {Text::DestinationApplication, L"יישום"},
    {Text::ItemDocument, L"מסמך"},
    {Text::ItemPhoto, L"תמונה"},
    {Text::ColorColor, L"צבע"},
    {Text::ColorGrayscale, L"גווני אפור"},
    {Text::ColorBlackAndWhite, L"שחור-לבן"},
    {Text::HalftoneNone, L"ללא"},
    {Text::HalftoneDither, L"עירוב"},
    {Text::HalftoneDiffusion, L"פיזור שגיאה"},
    {Text::OneSide, L"צד אחד"},
    {Text::TwoSides, L"שני צדדים"},
    {Text::TopEdgeFirst, L"קצה עליון תחילה"},
    {Text::LeftEdgeFirst, L"קצה שמאלי תחילה"},
    {Text::FaceDownTopEdge, L"הפנים כלפי מטה, הקצה העליון מאחור"},
    {Text::FaceDownLeftEdge, L"הפנים כלפי מטה, הקצה השמאלי מאחור"},
    {Text::SizeSameAsInput, L"כמו הקלט"},
    {Text::SizeLetter, L"Letter (8.5 x 11 אינץ')"},
    {Text::SizeLegal, L"Legal (8.5 x 14 אינץ')"},
    {Text::SizeA4, L"A4 (210 x 297 מ\"מ)"},
    {Text::SizeA5, L"A5 (148 x 210 מ\"מ)"},
    {Text::SizeExecutive, L"Executive (7.25 x 10.5 אינץ')"},
    {Text::SizeCustom, L"מותאם אישית"},
    {Text::SizeScanArea, L"אזור סריקה"},
    {Text::UnitInches, L"אינץ'"},
    {Text::UnitCentimetres, L"סנטימטרים"},
    {Text::AfterSavingNothing, L"אל תעשה דבר"},
    {Text::AfterSavingOpenFolder, L"פתח את התיקייה"},
    {Text::OcrEnglish, L"אנגלית"},
    {Text::OcrGerman, L"גרמנית"},
    {Text::OcrFrench, L"צרפתית"},
    {Text::OrientationPortrait, L"לאורך"},
    {Text::OrientationLandscape, L"לרוחב"},
    {Text::FillWhite, L"לבן"},
    {Text::FillBlack, L"שחור"},
    {Text::BackgroundSmooth, L"החלק רקע"},
    {Text::BackgroundRemove, L"הסר רקע"},
    {Text::MergeTopBottom, L"צד קדמי למעלה, צד אחורי מתחתיו"},
    {Text::MergeSideBySide, L"צד קדמי וצד אחורי זה לצד זה"},
    {Text::OutputColor, L"צבע"},
    {Text::OutputGrayscale, L"גווני אפור"},
    {Text::OutputBlackAndWhite, L"שחור-לבן"},
    {Text::MultipickNormalDetection, L"זיהוי רגיל להמשך העבודה"},
    {Text::MultipickNoDetection, L"ללא זיהוי להמשך העבודה"},
    {Text::MultipickSkipOnePage, L"דלג על זיהוי בעמוד אחד"},
    {Text::NewShortcutFromCurrent, L"קיצור הדרך הנוכחי לסריקה"},
    {Text::ShortcutGeneralScan, L"סריקה כללית"},
    {Text::ShortcutPhotoToJpeg, L"תמונה ל-JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF בשחור-לבן"},
    {Text::ShortcutEmail, L"סריקה לדואר אלקטרוני"},
    {Text::ServedInches, L"אינץ'"},
    {Text::ServedCentimetres, L"ס\"מ"},
    {Text::ServedCustomSize, L"מותאם אישית (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"מזין מסמכים אוטומטי"},
    {Text::DeviceName, L"סורק וירטואלי Orvan %d"},
    {Text::TitleText, L"מארח לדוגמה עם סורק וירטואלי"},
    {Text::ShortcutFileDamaged,
     L"קובץ קיצורי הדרך לסריקה היה פגום והועבר הצידה בשם %s; קיצורי הדרך המובנים לסריקה נטענו."},
};

} // namespace

// Ties the Hebrew entries to 1037, the Windows language identifier for Hebrew (0x040D, that is
// 1024 + 13). The table holds only a number and the texts, with nothing in this initializer to say
// that the language runs right to left, so layout direction has to be settled by the code that
// displays them. As with the other languages, the name and the first initializer repeat the number
// and have to agree.
const HostTextTable kHostTexts1037{1037, kEntries};

} // namespace SampleHost
