// The sample host's own texts in Chinese (Traditional), in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// The wording cannot be made from the Simplified Chinese table by converting characters, since the
// terms differ as well: a scanner is "掃描器" here and "扫描仪" there, a shortcut "捷徑" and "快捷方式". "文件"
// is a trap, as it means a document in this table but a file in the other, where a document is
// "文档". ServedCustomSize takes two floating-point values and a string, so 21, 29.7 and "公分" give
// "自訂 (21.00 x 29.70 公分)" under the C locale.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"自動"},
    {Text::SourceFlatbed, L"平台"},
    {Text::SourceFeeder, L"送紙器"},
    {Text::DestinationFolder, L"本機或網路資料夾"},
    {Text::DestinationEmail, L"電子郵件"},
    {Text::DestinationApplication, L"應用程式"},
    {Text::ItemDocument, L"文件"},
    {Text::ItemPhoto, L"相片"},
    {Text::ColorColor, L"彩色"},
    {Text::ColorGrayscale, L"灰階"},
    {Text::ColorBlackAndWhite, L"黑白"},
    {Text::HalftoneNone, L"無"},
    {Text::HalftoneDither, L"混色"},
    {Text::HalftoneDiffusion, L"誤差擴散"},
    {Text::OneSide, L"單面"},
    {Text::TwoSides, L"雙面"},
    {Text::TopEdgeFirst, L"上緣先進"},
    {Text::LeftEdgeFirst, L"左緣先進"},
    {Text::FaceDownTopEdge, L"正面朝下，上緣朝內"},
    {Text::FaceDownLeftEdge, L"正面朝下，左緣朝內"},
    {Text::SizeSameAsInput, L"與輸入相同"},
    {Text::SizeLetter, L"Letter (8.5 x 11 英吋)"},
    {Text::SizeLegal, L"Legal (8.5 x 14 英吋)"},
    {Text::SizeA4, L"A4 (210 x 297 公釐)"},
    {Text::SizeA5, L"A5 (148 x 210 公釐)"},
    {Text::SizeExecutive, L"Executive (7.25 x 10.5 英吋)"},
    {Text::SizeCustom, L"自訂"},
    {Text::SizeScanArea, L"掃描區域"},
    {Text::UnitInches, L"英吋"},
    {Text::UnitCentimetres, L"公分"},
    {Text::AfterSavingNothing, L"不執行任何動作"},
    {Text::AfterSavingOpenFolder, L"開啟資料夾"},
    {Text::OcrEnglish, L"英文"},
    {Text::OcrGerman, L"德文"},
    {Text::OcrFrench, L"法文"},
    {Text::OrientationPortrait, L"直向"},
    {Text::OrientationLandscape, L"橫向"},
    {Text::FillWhite, L"白色"},
    {Text::FillBlack, L"黑色"},
    {Text::BackgroundSmooth, L"平滑背景"},
    {Text::BackgroundRemove, L"移除背景"},
    {Text::MergeTopBottom, L"正面在上，背面在下"},
    {Text::MergeSideBySide, L"正面與背面並排"},
    {Text::OutputColor, L"彩色"},
    {Text::OutputGrayscale, L"灰階"},
    {Text::OutputBlackAndWhite, L"黑白"},
    {Text::MultipickNormalDetection, L"工作剩餘部分正常偵測"},
    {Text::MultipickNoDetection, L"工作剩餘部分不偵測"},
    {Text::MultipickSkipOnePage, L"略過一頁的偵測"},
    {Text::NewShortcutFromCurrent, L"目前的掃描捷徑"},
    {Text::ShortcutGeneralScan, L"一般掃描"},
    {Text::ShortcutPhotoToJpeg, L"相片轉 JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"黑白 PDF"},
    {Text::ShortcutEmail, L"掃描至電子郵件"},
    {Text::ServedInches, L"英吋"},
    {Text::ServedCentimetres, L"公分"},
    {Text::ServedCustomSize, L"自訂 (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"自動送紙器"},
    {Text::DeviceName, L"Orvan 虛擬掃描器 %d"},
    {Text::TitleText, L"具虛擬掃描器的範例主機"},
    {Text::ShortcutFileDamaged, L"掃描捷徑檔案已損毀，已另存為 %s；已載入內建掃描捷徑。"},
};

} // namespace

// Traditional and Simplified Chinese are two separate tables with numbers of their own, 1028 here
// and 2052 there, and neither refers to the other, so a new key has to be added to both. The
// kEntries named here is the one in this file's unnamed namespace. Swapping the two numbers would
// still compile, and would pair each script's texts with the other's number.
const HostTextTable kHostTexts1028{1028, kEntries};

} // namespace SampleHost
