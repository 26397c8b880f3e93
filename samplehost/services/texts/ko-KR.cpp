// The sample host's own texts in Korean, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"자동"},
    {Text::SourceFlatbed, L"평판"},
    {Text::SourceFeeder, L"문서 공급기"},
    {Text::DestinationFolder, L"로컬 또는 네트워크 폴더"},
    {Text::DestinationEmail, L"전자 메일"},
    {Text::DestinationApplication, L"응용 프로그램"},
    {Text::ItemDocument, L"문서"},
    {Text::ItemPhoto, L"사진"},
    {Text::ColorColor, L"컬러"},
    {Text::ColorGrayscale, L"회색조"},
    {Text::ColorBlackAndWhite, L"흑백"},
    {Text::HalftoneNone, L"없음"},
    {Text::HalftoneDither, L"디더"},
    {Text::HalftoneDiffusion, L"오차 확산"},
    {Text::OneSide, L"단면"},
    {Text::TwoSides, L"양면"},
    {Text::TopEdgeFirst, L"위쪽 가장자리 먼저"},
    {Text::LeftEdgeFirst, L"왼쪽 가장자리 먼저"},
    {Text::FaceDownTopEdge, L"아래로 향하게, 위쪽 가장자리를 안쪽으로"},
    {Text::FaceDownLeftEdge, L"아래로 향하게, 왼쪽 가장자리를 안쪽으로"},
    {Text::SizeSameAsInput, L"입력과 동일"},
    {Text::SizeLetter, L"레터 (8.5 x 11 인치)"},
    {Text::SizeLegal, L"리걸 (8.5 x 14 인치)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"이그제큐티브 (7.25 x 10.5 인치)"},
    {Text::SizeCustom, L"사용자 지정"},
    {Text::SizeScanArea, L"스캔 영역"},
    {Text::UnitInches, L"인치"},
    {Text::UnitCentimetres, L"센티미터"},
    {Text::AfterSavingNothing, L"아무것도 안 함"},
    {Text::AfterSavingOpenFolder, L"폴더 열기"},
    {Text::OcrEnglish, L"영어"},
    {Text::OcrGerman, L"독일어"},
    {Text::OcrFrench, L"프랑스어"},
    {Text::OrientationPortrait, L"세로"},
    {Text::OrientationLandscape, L"가로"},
    {Text::FillWhite, L"흰색"},
    {Text::FillBlack, L"검은색"},
    {Text::BackgroundSmooth, L"배경 부드럽게"},
    {Text::BackgroundRemove, L"배경 제거"},
    {Text::MergeTopBottom, L"앞면을 위, 뒷면을 아래"},
    {Text::MergeSideBySide, L"앞면과 뒷면을 나란히"},
    {Text::OutputColor, L"컬러"},
    {Text::OutputGrayscale, L"회색조"},
    {Text::OutputBlackAndWhite, L"흑백"},
    {Text::MultipickNormalDetection, L"작업의 나머지에 일반 감지"},
    {Text::MultipickNoDetection, L"작업의 나머지에 감지 안 함"},
    {Text::MultipickSkipOnePage, L"한 페이지에서 감지 건너뛰기"},
    {Text::NewShortcutFromCurrent, L"현재 스캔 바로 가기"},
    {Text::ShortcutGeneralScan, L"일반 스캔"},
    {Text::ShortcutPhotoToJpeg, L"사진을 JPEG로"},
    {Text::ShortcutBlackAndWhitePdf, L"흑백 PDF"},
    {Text::ShortcutEmail, L"전자 메일로 스캔"},
    {Text::ServedInches, L"인치"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"사용자 지정(%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"자동 문서 공급기"},
    {Text::DeviceName, L"Orvan 가상 스캐너 %d"},
    {Text::TitleText, L"가상 스캐너가 있는 샘플 호스트"},
    {Text::ShortcutFileDamaged,
     L"스캔 바로 가기 파일이 손상되어 %s(으)로 옮겨 두었으며 기본 제공 스캔 바로 가기를 불러왔습니다."},
};

} // namespace

const HostTextTable kHostTexts1042{1042, kEntries};

} // namespace SampleHost
