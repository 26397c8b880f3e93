// The sample host's own texts in Indonesian, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Otomatis"},
    {Text::SourceFlatbed, L"Flatbed"},
    {Text::SourceFeeder, L"Pengumpan Dokumen"},
    {Text::DestinationFolder, L"Folder Lokal atau Jaringan"},
    {Text::DestinationEmail, L"Email"},
    {Text::DestinationApplication, L"Aplikasi"},
    {Text::ItemDocument, L"Dokumen"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"Warna"},
    {Text::ColorGrayscale, L"Skala abu-abu"},
    {Text::ColorBlackAndWhite, L"Hitam/Putih"},
    {Text::HalftoneNone, L"Tidak ada"},
    {Text::HalftoneDither, L"Dither"},
    {Text::HalftoneDiffusion, L"Difusi Galat"},
    {Text::OneSide, L"1 sisi"},
    {Text::TwoSides, L"2 sisi"},
    {Text::TopEdgeFirst, L"Tepi Atas Dahulu"},
    {Text::LeftEdgeFirst, L"Tepi Kiri Dahulu"},
    {Text::FaceDownTopEdge, L"Menghadap ke bawah, tepi atas di belakang"},
    {Text::FaceDownLeftEdge, L"Menghadap ke bawah, tepi kiri di belakang"},
    {Text::SizeSameAsInput, L"Sama dengan Masukan"},
    {Text::SizeLetter, L"Letter (8,5 x 11 in)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 in)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 in)"},
    {Text::SizeCustom, L"Kustom"},
    {Text::SizeScanArea, L"Area Pindai"},
    {Text::UnitInches, L"Inci"},
    {Text::UnitCentimetres, L"Sentimeter"},
    {Text::AfterSavingNothing, L"Tidak melakukan apa pun"},
    {Text::AfterSavingOpenFolder, L"Buka folder"},
    {Text::OcrEnglish, L"Inggris"},
    {Text::OcrGerman, L"Jerman"},
    {Text::OcrFrench, L"Prancis"},
    {Text::OrientationPortrait, L"Potret"},
    {Text::OrientationLandscape, L"Lanskap"},
    {Text::FillWhite, L"Putih"},
    {Text::FillBlack, L"Hitam"},
    {Text::BackgroundSmooth, L"Haluskan Latar Belakang"},
    {Text::BackgroundRemove, L"Hapus Latar Belakang"},
    {Text::MergeTopBottom, L"Depan di atas, belakang di bawah"},
    {Text::MergeSideBySide, L"Depan dan belakang berdampingan"},
    {Text::OutputColor, L"Warna"},
    {Text::OutputGrayscale, L"Skala abu-abu"},
    {Text::OutputBlackAndWhite, L"Hitam/Putih"},
    {Text::MultipickNormalDetection, L"Deteksi normal untuk sisa pekerjaan"},
    {Text::MultipickNoDetection, L"Tanpa deteksi untuk sisa pekerjaan"},
    {Text::MultipickSkipOnePage, L"Lewati deteksi pada satu halaman"},
    {Text::NewShortcutFromCurrent, L"Pintasan Pindai Saat Ini"},
    {Text::ShortcutGeneralScan, L"Pindai Umum"},
    {Text::ShortcutPhotoToJpeg, L"Foto ke JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF Hitam Putih"},
    {Text::ShortcutEmail, L"Pindai ke Email"},
    {Text::ServedInches, L"inci"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Kustom (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Pengumpan Dokumen Otomatis"},
    {Text::DeviceName, L"Pemindai Virtual Orvan %d"},
    {Text::TitleText, L"Host contoh dengan pemindai virtual"},
    {Text::ShortcutFileDamaged,
     L"Berkas Pintasan Pindai rusak dan telah disisihkan sebagai %s; Pintasan Pindai bawaan telah dimuat."},
};

} // namespace

const HostTextTable kHostTexts1057{1057, kEntries};

} // namespace SampleHost
