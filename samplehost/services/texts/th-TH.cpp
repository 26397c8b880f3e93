// The sample host's own texts in Thai, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Thai puts no spaces between words, so the spaces in these texts mark phrases or set off numbers
// and names; those around %s in ShortcutFileDamaged keep the inserted name readable. Vowel and
// tone signs are characters of their own: "นิ้ว" has four wide characters but takes two columns,
// so cutting a text at a fixed count can strip a sign from its letter. The size names use a
// decimal point, not the comma of the European tables here, which agrees with ServedCustomSize
// under the C locale: 8.5, 11 and "นิ้ว" give "กำหนดเอง (8.50 x 11.00 นิ้ว)".
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"อัตโนมัติ"},
    {Text::SourceFlatbed, L"แท่นวาง"},
    {Text::SourceFeeder, L"ตัวป้อนเอกสาร"},
    {Text::DestinationFolder, L"โฟลเดอร์ภายในเครื่องหรือบนเครือข่าย"},
    {Text::DestinationEmail, L"อีเมล"},
    {Text::DestinationApplication, L"แอปพลิเคชัน"},
    {Text::ItemDocument, L"เอกสาร"},
    {Text::ItemPhoto, L"ภาพถ่าย"},
    {Text::ColorColor, L"สี"},
    {Text::ColorGrayscale, L"ระดับสีเทา"},
    {Text::ColorBlackAndWhite, L"ขาวดำ"},
    {Text::HalftoneNone, L"ไม่มี"},
    {Text::HalftoneDither, L"ดิทเทอร์"},
    {Text::HalftoneDiffusion, L"การกระจายค่าผิดพลาด"},
    {Text::OneSide, L"หน้าเดียว"},
    {Text::TwoSides, L"สองหน้า"},
    {Text::TopEdgeFirst, L"ขอบบนเข้าก่อน"},
    {Text::LeftEdgeFirst, L"ขอบซ้ายเข้าก่อน"},
    {Text::FaceDownTopEdge, L"คว่ำหน้าลง ขอบบนอยู่ด้านใน"},
    {Text::FaceDownLeftEdge, L"คว่ำหน้าลง ขอบซ้ายอยู่ด้านใน"},
    {Text::SizeSameAsInput, L"เหมือนต้นฉบับ"},
    {Text::SizeLetter, L"Letter (8.5 x 11 นิ้ว)"},
    {Text::SizeLegal, L"Legal (8.5 x 14 นิ้ว)"},
    {Text::SizeA4, L"A4 (210 x 297 มม.)"},
    {Text::SizeA5, L"A5 (148 x 210 มม.)"},
    {Text::SizeExecutive, L"Executive (7.25 x 10.5 นิ้ว)"},
    {Text::SizeCustom, L"กำหนดเอง"},
    {Text::SizeScanArea, L"พื้นที่สแกน"},
    {Text::UnitInches, L"นิ้ว"},
    {Text::UnitCentimetres, L"เซนติเมตร"},
    {Text::AfterSavingNothing, L"ไม่ต้องทำอะไร"},
    {Text::AfterSavingOpenFolder, L"เปิดโฟลเดอร์"},
    {Text::OcrEnglish, L"อังกฤษ"},
    {Text::OcrGerman, L"เยอรมัน"},
    {Text::OcrFrench, L"ฝรั่งเศส"},
    {Text::OrientationPortrait, L"แนวตั้ง"},
    {Text::OrientationLandscape, L"แนวนอน"},
    {Text::FillWhite, L"ขาว"},
    {Text::FillBlack, L"ดำ"},
    {Text::BackgroundSmooth, L"ทำให้พื้นหลังเรียบ"},
    {Text::BackgroundRemove, L"ลบพื้นหลัง"},
    {Text::MergeTopBottom, L"หน้าอยู่บน หลังอยู่ล่าง"},
    {Text::MergeSideBySide, L"หน้าและหลังวางเคียงกัน"},
    {Text::OutputColor, L"สี"},
    {Text::OutputGrayscale, L"ระดับสีเทา"},
    {Text::OutputBlackAndWhite, L"ขาวดำ"},
    {Text::MultipickNormalDetection, L"ตรวจจับตามปกติสำหรับงานที่เหลือ"},
    {Text::MultipickNoDetection, L"ไม่ตรวจจับสำหรับงานที่เหลือ"},
    {Text::MultipickSkipOnePage, L"ข้ามการตรวจจับหนึ่งหน้า"},
    {Text::NewShortcutFromCurrent, L"ทางลัดการสแกนปัจจุบัน"},
    {Text::ShortcutGeneralScan, L"การสแกนทั่วไป"},
    {Text::ShortcutPhotoToJpeg, L"ภาพถ่ายเป็น JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF ขาวดำ"},
    {Text::ShortcutEmail, L"สแกนไปยังอีเมล"},
    {Text::ServedInches, L"นิ้ว"},
    {Text::ServedCentimetres, L"ซม."},
    {Text::ServedCustomSize, L"กำหนดเอง (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"ตัวป้อนเอกสารอัตโนมัติ"},
    {Text::DeviceName, L"สแกนเนอร์เสมือน Orvan %d"},
    {Text::TitleText, L"โฮสต์ตัวอย่างพร้อมสแกนเนอร์เสมือน"},
    {Text::ShortcutFileDamaged, L"ไฟล์ทางลัดการสแกนเสียหายและถูกแยกเก็บไว้เป็น %s แล้วได้โหลดทางลัดการสแกนที่มีในตัว"},
};

} // namespace

// Hands over the rows by the array's name, with no separate length to keep up to date. As the rows
// are constexpr, their texts must be constant expressions such as these literals; wording built or
// loaded at run time could not go into this array. The value 1054 has to match the one in the
// variable's name, which nothing in the language enforces.
const HostTextTable kHostTexts1054{1054, kEntries};

} // namespace SampleHost
