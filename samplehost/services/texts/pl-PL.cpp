// The sample host's own texts in Polish, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatycznie"},
    {Text::SourceFlatbed, L"Szyba skanera"},
    {Text::SourceFeeder, L"Podajnik dokumentów"},
    {Text::DestinationFolder, L"Folder lokalny lub sieciowy"},
    {Text::DestinationEmail, L"Poczta e-mail"},
    {Text::DestinationApplication, L"Aplikacja"},
    {Text::ItemDocument, L"Dokument"},
    {Text::ItemPhoto, L"Zdjęcie"},
    {Text::ColorColor, L"Kolor"},
    {Text::ColorGrayscale, L"Skala szarości"},
    {Text::ColorBlackAndWhite, L"Czarno-biały"},
    {Text::HalftoneNone, L"Brak"},
    {Text::HalftoneDither, L"Rozpraszanie"},
    {Text::HalftoneDiffusion, L"Dyfuzja błędu"},
    {Text::OneSide, L"Jednostronnie"},
    {Text::TwoSides, L"Dwustronnie"},
    {Text::TopEdgeFirst, L"Najpierw górna krawędź"},
    {Text::LeftEdgeFirst, L"Najpierw lewa krawędź"},
    {Text::FaceDownTopEdge, L"Stroną w dół, górną krawędzią do tyłu"},
    {Text::FaceDownLeftEdge, L"Stroną w dół, lewą krawędzią do tyłu"},
    {Text::SizeSameAsInput, L"Jak oryginał"},
    {Text::SizeLetter, L"Letter (8,5 x 11 cala)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 cala)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 cala)"},
    {Text::SizeCustom, L"Niestandardowy"},
    {Text::SizeScanArea, L"Obszar skanowania"},
    {Text::UnitInches, L"Cale"},
    {Text::UnitCentimetres, L"Centymetry"},
    {Text::AfterSavingNothing, L"Nic nie rób"},
    {Text::AfterSavingOpenFolder, L"Otwórz folder"},
    {Text::OcrEnglish, L"Angielski"},
    {Text::OcrGerman, L"Niemiecki"},
    {Text::OcrFrench, L"Francuski"},
    {Text::OrientationPortrait, L"Pionowa"},
    {Text::OrientationLandscape, L"Pozioma"},
    {Text::FillWhite, L"Biały"},
    {Text::FillBlack, L"Czarny"},
    {Text::BackgroundSmooth, L"Wygładź tło"},
    {Text::BackgroundRemove, L"Usuń tło"},
    {Text::MergeTopBottom, L"Przód u góry, tył pod spodem"},
    {Text::MergeSideBySide, L"Przód i tył obok siebie"},
    {Text::OutputColor, L"Kolor"},
    {Text::OutputGrayscale, L"Skala szarości"},
    {Text::OutputBlackAndWhite, L"Czarno-biały"},
    {Text::MultipickNormalDetection, L"Normalne wykrywanie do końca zadania"},
    {Text::MultipickNoDetection, L"Brak wykrywania do końca zadania"},
    {Text::MultipickSkipOnePage, L"Pomiń wykrywanie na jednej stronie"},
    {Text::NewShortcutFromCurrent, L"Bieżący skrót skanowania"},
    {Text::ShortcutGeneralScan, L"Skanowanie ogólne"},
    {Text::ShortcutPhotoToJpeg, L"Zdjęcie do JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Czarno-biały PDF"},
    {Text::ShortcutEmail, L"Skanuj do poczty e-mail"},
    {Text::ServedInches, L"cale"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Niestandardowy (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatyczny podajnik dokumentów"},
    {Text::DeviceName, L"Wirtualny skaner Orvan %d"},
    {Text::TitleText, L"Przykładowy host z wirtualnym skanerem"},
    {Text::ShortcutFileDamaged,
     L"Plik skrótów skanowania był uszkodzony i został odłożony jako %s; wczytano wbudowane skróty skanowania."},
};

} // namespace

const HostTextTable kHostTexts1045{1045, kEntries};

} // namespace SampleHost
