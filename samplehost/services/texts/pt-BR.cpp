// The sample host's own texts in Portuguese (Brazil), in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automático"},
    {Text::SourceFlatbed, L"Mesa digitalizadora"},
    {Text::SourceFeeder, L"Alimentador de documentos"},
    {Text::DestinationFolder, L"Pasta local ou de rede"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Aplicativo"},
    {Text::ItemDocument, L"Documento"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"Cor"},
    {Text::ColorGrayscale, L"Cinza"},
    {Text::ColorBlackAndWhite, L"Preto e branco"},
    {Text::HalftoneNone, L"Nenhum"},
    {Text::HalftoneDither, L"Pontilhado"},
    {Text::HalftoneDiffusion, L"Difusão de erro"},
    {Text::OneSide, L"1 lado"},
    {Text::TwoSides, L"2 lados"},
    {Text::TopEdgeFirst, L"Borda superior primeiro"},
    {Text::LeftEdgeFirst, L"Borda esquerda primeiro"},
    {Text::FaceDownTopEdge, L"Face para baixo, borda superior no fundo"},
    {Text::FaceDownLeftEdge, L"Face para baixo, borda esquerda no fundo"},
    {Text::SizeSameAsInput, L"Igual à entrada"},
    {Text::SizeLetter, L"Carta (8,5 x 11 pol.)"},
    {Text::SizeLegal, L"Ofício (8,5 x 14 pol.)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executivo (7,25 x 10,5 pol.)"},
    {Text::SizeCustom, L"Personalizado"},
    {Text::SizeScanArea, L"Área de digitalização"},
    {Text::UnitInches, L"Polegadas"},
    {Text::UnitCentimetres, L"Centímetros"},
    {Text::AfterSavingNothing, L"Não fazer nada"},
    {Text::AfterSavingOpenFolder, L"Abrir a pasta"},
    {Text::OcrEnglish, L"Inglês"},
    {Text::OcrGerman, L"Alemão"},
    {Text::OcrFrench, L"Francês"},
    {Text::OrientationPortrait, L"Retrato"},
    {Text::OrientationLandscape, L"Paisagem"},
    {Text::FillWhite, L"Branco"},
    {Text::FillBlack, L"Preto"},
    {Text::BackgroundSmooth, L"Suavizar fundo"},
    {Text::BackgroundRemove, L"Remover fundo"},
    {Text::MergeTopBottom, L"Frente em cima, verso embaixo"},
    {Text::MergeSideBySide, L"Frente e verso lado a lado"},
    {Text::OutputColor, L"Cor"},
    {Text::OutputGrayscale, L"Cinza"},
    {Text::OutputBlackAndWhite, L"Preto e branco"},
    {Text::MultipickNormalDetection, L"Detecção normal para o restante do trabalho"},
    {Text::MultipickNoDetection, L"Nenhuma detecção para o restante do trabalho"},
    {Text::MultipickSkipOnePage, L"Ignorar a detecção em uma página"},
    {Text::NewShortcutFromCurrent, L"Atalho de digitalização atual"},
    {Text::ShortcutGeneralScan, L"Digitalização geral"},
    {Text::ShortcutPhotoToJpeg, L"Foto para JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF preto e branco"},
    {Text::ShortcutEmail, L"Digitalizar para e-mail"},
    {Text::ServedInches, L"polegadas"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Personalizado (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Alimentador automático de documentos"},
    {Text::DeviceName, L"Scanner virtual Orvan %d"},
    {Text::TitleText, L"Host de exemplo com um scanner virtual"},
    {Text::ShortcutFileDamaged, L"O arquivo de Atalhos de digitalização estava danificado e foi separado como %s; os "
                                L"Atalhos de digitalização internos foram carregados."},
};

} // namespace

const HostTextTable kHostTexts1046{1046, kEntries};

} // namespace SampleHost
