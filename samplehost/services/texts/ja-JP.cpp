// The sample host's own texts in Japanese, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"自動"},
    {Text::SourceFlatbed, L"原稿台"},
    {Text::SourceFeeder, L"原稿フィーダー"},
    {Text::DestinationFolder, L"ローカルまたはネットワーク フォルダー"},
    {Text::DestinationEmail, L"電子メール"},
    {Text::DestinationApplication, L"アプリケーション"},
    {Text::ItemDocument, L"文書"},
    {Text::ItemPhoto, L"写真"},
    {Text::ColorColor, L"カラー"},
    {Text::ColorGrayscale, L"グレー"},
    {Text::ColorBlackAndWhite, L"白黒"},
    {Text::HalftoneNone, L"なし"},
    {Text::HalftoneDither, L"ディザ"},
    {Text::HalftoneDiffusion, L"誤差拡散"},
    {Text::OneSide, L"片面"},
    {Text::TwoSides, L"両面"},
    {Text::TopEdgeFirst, L"上端から"},
    {Text::LeftEdgeFirst, L"左端から"},
    {Text::FaceDownTopEdge, L"下向き、上端を奥"},
    {Text::FaceDownLeftEdge, L"下向き、左端を奥"},
    {Text::SizeSameAsInput, L"入力と同じ"},
    {Text::SizeLetter, L"レター (8.5 x 11 インチ)"},
    {Text::SizeLegal, L"リーガル (8.5 x 14 インチ)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"エグゼクティブ (7.25 x 10.5 インチ)"},
    {Text::SizeCustom, L"カスタム"},
    {Text::SizeScanArea, L"スキャン領域"},
    {Text::UnitInches, L"インチ"},
    {Text::UnitCentimetres, L"センチメートル"},
    {Text::AfterSavingNothing, L"何もしない"},
    {Text::AfterSavingOpenFolder, L"フォルダーを開く"},
    {Text::OcrEnglish, L"英語"},
    {Text::OcrGerman, L"ドイツ語"},
    {Text::OcrFrench, L"フランス語"},
    {Text::OrientationPortrait, L"縦"},
    {Text::OrientationLandscape, L"横"},
    {Text::FillWhite, L"白"},
    {Text::FillBlack, L"黒"},
    {Text::BackgroundSmooth, L"背景の平滑化"},
    {Text::BackgroundRemove, L"背景の除去"},
    {Text::MergeTopBottom, L"表面を上、裏面を下"},
    {Text::MergeSideBySide, L"表面と裏面を横に並べる"},
    {Text::OutputColor, L"カラー"},
    {Text::OutputGrayscale, L"グレー"},
    {Text::OutputBlackAndWhite, L"白黒"},
    {Text::MultipickNormalDetection, L"ジョブの残りは通常の検出"},
    {Text::MultipickNoDetection, L"ジョブの残りは検出なし"},
    {Text::MultipickSkipOnePage, L"1 ページだけ検出をスキップ"},
    {Text::NewShortcutFromCurrent, L"現在のスキャン ショートカット"},
    {Text::ShortcutGeneralScan, L"一般的なスキャン"},
    {Text::ShortcutPhotoToJpeg, L"写真を JPEG に"},
    {Text::ShortcutBlackAndWhitePdf, L"白黒 PDF"},
    {Text::ShortcutEmail, L"電子メールにスキャン"},
    {Text::ServedInches, L"インチ"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"ユーザー定義 (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"自動原稿フィーダー"},
    {Text::DeviceName, L"Orvan 仮想スキャナー %d"},
    {Text::TitleText, L"仮想スキャナー付きサンプル ホスト"},
    {Text::ShortcutFileDamaged, L"スキャン ショートカットのファイルが壊れていたため、%s "
                                L"として退避し、組み込みのスキャン ショートカットを読み込みました。"},
};

} // namespace

const HostTextTable kHostTexts1041{1041, kEntries};

} // namespace SampleHost
