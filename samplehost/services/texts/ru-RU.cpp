// The sample host's own texts in Russian, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Size names use the abbreviation "дюйм.", which needs no case ending after a number, while
// UnitInches and ServedInches spell the word out and differ in their first letter's case. Words
// such as "Черный", "вперед" and "поврежден" are written with "е" in place of "ё"; new rows should
// follow that so the wording stays uniform. The conversions in ServedCustomSize are filled from
// left to right, so a rewording must keep both numbers ahead of the string: 21, 29.7 and "см" give
// "Особый (21.00 x 29.70 см)" under the C locale.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Автоматически"},
    {Text::SourceFlatbed, L"Планшет"},
    {Text::SourceFeeder, L"Податчик документов"},
    {Text::DestinationFolder, L"Локальная или сетевая папка"},
    {Text::DestinationEmail, L"Электронная почта"},
    {Text::DestinationApplication, L"Приложение"},
    {Text::ItemDocument, L"Документ"},
    {Text::ItemPhoto, L"Фото"},
    {Text::ColorColor, L"Цвет"},
    {Text::ColorGrayscale, L"Оттенки серого"},
    {Text::ColorBlackAndWhite, L"Черно-белый"},
    {Text::HalftoneNone, L"Нет"},
    {Text::HalftoneDither, L"Сглаживание"},
    {Text::HalftoneDiffusion, L"Рассеивание ошибки"},
    {Text::OneSide, L"Односторонняя"},
    {Text::TwoSides, L"Двусторонняя"},
    {Text::TopEdgeFirst, L"Верхним краем вперед"},
    {Text::LeftEdgeFirst, L"Левым краем вперед"},
    {Text::FaceDownTopEdge, L"Лицевой стороной вниз, верхним краем назад"},
    {Text::FaceDownLeftEdge, L"Лицевой стороной вниз, левым краем назад"},
    {Text::SizeSameAsInput, L"Как оригинал"},
    {Text::SizeLetter, L"Letter (8,5 x 11 дюйм.)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 дюйм.)"},
    {Text::SizeA4, L"A4 (210 x 297 мм)"},
    {Text::SizeA5, L"A5 (148 x 210 мм)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 дюйм.)"},
    {Text::SizeCustom, L"Другой"},
    {Text::SizeScanArea, L"Область сканирования"},
    {Text::UnitInches, L"Дюймы"},
    {Text::UnitCentimetres, L"Сантиметры"},
    {Text::AfterSavingNothing, L"Ничего не делать"},
    {Text::AfterSavingOpenFolder, L"Открыть папку"},
    {Text::OcrEnglish, L"Английский"},
    {Text::OcrGerman, L"Немецкий"},
    {Text::OcrFrench, L"Французский"},
    {Text::OrientationPortrait, L"Книжная"},
    {Text::OrientationLandscape, L"Альбомная"},
    {Text::FillWhite, L"Белый"},
    {Text::FillBlack, L"Черный"},
    {Text::BackgroundSmooth, L"Сгладить фон"},
    {Text::BackgroundRemove, L"Удалить фон"},
    {Text::MergeTopBottom, L"Лицевая сверху, оборотная снизу"},
    {Text::MergeSideBySide, L"Лицевая и оборотная рядом"},
    {Text::OutputColor, L"Цвет"},
    {Text::OutputGrayscale, L"Оттенки серого"},
    {Text::OutputBlackAndWhite, L"Черно-белый"},
    {Text::MultipickNormalDetection, L"Обычное обнаружение до конца задания"},
    {Text::MultipickNoDetection, L"Без обнаружения до конца задания"},
    {Text::MultipickSkipOnePage, L"Пропустить обнаружение на одной странице"},
    {Text::NewShortcutFromCurrent, L"Текущий ярлык сканирования"},
    {Text::ShortcutGeneralScan, L"Общее сканирование"},
    {Text::ShortcutPhotoToJpeg, L"Фото в JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Черно-белый PDF"},
    {Text::ShortcutEmail, L"Сканирование в почту"},
    {Text::ServedInches, L"дюймы"},
    {Text::ServedCentimetres, L"см"},
    {Text::ServedCustomSize, L"Особый (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Автоподатчик документов"},
    {Text::DeviceName, L"Виртуальный сканер Orvan %d"},
    {Text::TitleText, L"Пример основной программы с виртуальным сканером"},
    {Text::ShortcutFileDamaged,
     L"Файл ярлыков сканирования был поврежден и отложен под именем %s; загружены встроенные ярлыки сканирования."},
};

} // namespace

// The array is passed whole and its length comes from its initialiser, so adding a row needs no
// count changed here. Its rows have static storage duration and live until the program ends, so a
// table that refers to them in place does not outlast them. The number 1049 is written in the name
// and again in the initialiser, and the two have to be kept equal by hand.
const HostTextTable kHostTexts1049{1049, kEntries};

} // namespace SampleHost
