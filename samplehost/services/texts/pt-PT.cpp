// The sample host's own texts in Portuguese (Portugal), in the words of the library's string table.
// Where they are the same as in Brazil, the Brazilian table serves.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceFlatbed, L"Vidro"},
    {Text::DestinationEmail, L"Correio eletrónico"},
    {Text::DestinationApplication, L"Aplicação"},
    {Text::ItemPhoto, L"Fotografia"},
    {Text::ColorGrayscale, L"Cinzentos"},
    {Text::OneSide, L"1 face"},
    {Text::TwoSides, L"2 faces"},
    {Text::TopEdgeFirst, L"Margem superior primeiro"},
    {Text::LeftEdgeFirst, L"Margem esquerda primeiro"},
    {Text::FaceDownTopEdge, L"Face para baixo, margem superior ao fundo"},
    {Text::FaceDownLeftEdge, L"Face para baixo, margem esquerda ao fundo"},
    {Text::SizeLegal, L"Legal (8,5 x 14 pol.)"},
    {Text::OrientationPortrait, L"Vertical"},
    {Text::OrientationLandscape, L"Horizontal"},
    {Text::MergeTopBottom, L"Frente em cima, verso por baixo"},
    {Text::OutputGrayscale, L"Cinzentos"},
    {Text::ShortcutPhotoToJpeg, L"Fotografia para JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF a preto e branco"},
    {Text::ShortcutEmail, L"Digitalizar para correio eletrónico"},
    {Text::DeviceName, L"Digitalizador virtual Orvan %d"},
    {Text::TitleText, L"Anfitrião de exemplo com um digitalizador virtual"},
    {Text::ShortcutFileDamaged, L"O ficheiro de atalhos de digitalização estava danificado e foi posto de parte como "
                                L"%s; foram carregados os atalhos de digitalização integrados."},
};

} // namespace

const HostTextTable kHostTexts2070{2070, kEntries};

} // namespace SampleHost
