// The sample host's own texts in Chinese (Simplified), in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Sentences use full-width punctuation, as in "，", "；" and "。", while the size names keep ASCII
// brackets and a decimal point; ServedCustomSize follows the size names, so 8.5, 11 and "英寸" give
// "自定义 (8.50 x 11.00 英寸)" under the C locale. Latin words and numbers are set off by a space, as
// in "黑白 PDF". UnitInches and ServedInches read the same because Chinese has no capital letters,
// yet they are separate keys and need separate edits.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"自动"},
    {Text::SourceFlatbed, L"平板"},
    {Text::SourceFeeder, L"进纸器"},
    {Text::DestinationFolder, L"本地或网络文件夹"},
    {Text::DestinationEmail, L"电子邮件"},
    {Text::DestinationApplication, L"应用程序"},
    {Text::ItemDocument, L"文档"},
    {Text::ItemPhoto, L"照片"},
    {Text::ColorColor, L"彩色"},
    {Text::ColorGrayscale, L"灰度"},
    {Text::ColorBlackAndWhite, L"黑白"},
    {Text::HalftoneNone, L"无"},
    {Text::HalftoneDither, L"抖动"},
    {Text::HalftoneDiffusion, L"误差扩散"},
    {Text::OneSide, L"单面"},
    {Text::TwoSides, L"双面"},
    {Text::TopEdgeFirst, L"顶边先进"},
    {Text::LeftEdgeFirst, L"左边先进"},
    {Text::FaceDownTopEdge, L"正面朝下，上边缘朝里"},
    {Text::FaceDownLeftEdge, L"正面朝下，左边缘朝里"},
    {Text::SizeSameAsInput, L"与输入相同"},
    {Text::SizeLetter, L"Letter (8.5 x 11 英寸)"},
    {Text::SizeLegal, L"Legal (8.5 x 14 英寸)"},
    {Text::SizeA4, L"A4 (210 x 297 毫米)"},
    {Text::SizeA5, L"A5 (148 x 210 毫米)"},
    {Text::SizeExecutive, L"Executive (7.25 x 10.5 英寸)"},
    {Text::SizeCustom, L"自定义"},
    {Text::SizeScanArea, L"扫描区域"},
    {Text::UnitInches, L"英寸"},
    {Text::UnitCentimetres, L"厘米"},
    {Text::AfterSavingNothing, L"不执行任何操作"},
    {Text::AfterSavingOpenFolder, L"打开文件夹"},
    {Text::OcrEnglish, L"英语"},
    {Text::OcrGerman, L"德语"},
    {Text::OcrFrench, L"法语"},
    {Text::OrientationPortrait, L"纵向"},
    {Text::OrientationLandscape, L"横向"},
    {Text::FillWhite, L"白色"},
    {Text::FillBlack, L"黑色"},
    {Text::BackgroundSmooth, L"平滑背景"},
    {Text::BackgroundRemove, L"去除背景"},
    {Text::MergeTopBottom, L"正面在上，背面在下"},
    {Text::MergeSideBySide, L"正面和背面并排"},
    {Text::OutputColor, L"彩色"},
    {Text::OutputGrayscale, L"灰度"},
    {Text::OutputBlackAndWhite, L"黑白"},
    {Text::MultipickNormalDetection, L"作业剩余部分正常检测"},
    {Text::MultipickNoDetection, L"作业剩余部分不检测"},
    {Text::MultipickSkipOnePage, L"跳过一页的检测"},
    {Text::NewShortcutFromCurrent, L"当前扫描快捷方式"},
    {Text::ShortcutGeneralScan, L"常规扫描"},
    {Text::ShortcutPhotoToJpeg, L"照片转 JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"黑白 PDF"},
    {Text::ShortcutEmail, L"扫描到电子邮件"},
    {Text::ServedInches, L"英寸"},
    {Text::ServedCentimetres, L"厘米"},
    {Text::ServedCustomSize, L"自定义 (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"自动进纸器"},
    {Text::DeviceName, L"Orvan 虚拟扫描仪 %d"},
    {Text::TitleText, L"带虚拟扫描仪的示例主机"},
    {Text::ShortcutFileDamaged, L"扫描快捷方式文件已损坏，已另存为 %s；已加载内置扫描快捷方式。"},
};

} // namespace

// The characters above reach the program intact if the compiler reads the source in the encoding
// it was saved in; otherwise the wide literals are garbled or rejected, though the rest of the
// code is plain ASCII. This line adds the number 2052, which must stay equal to the one in the
// name, and takes the array with its deduced length.
const HostTextTable kHostTexts2052{2052, kEntries};

} // namespace SampleHost
