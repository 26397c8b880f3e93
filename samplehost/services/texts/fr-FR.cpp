// The sample host's own texts in French (France), in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// The space before the semicolon in ShortcutFileDamaged is French typography and belongs to the
// text, as does the space that ends the first of its two literals: without that one the joined
// sentence would read "sousle nom". "Recto" and "Recto verso" are the usual French terms for
// one-sided and two-sided, so they need no number. SourceFeeder and ServedFeeder differ on purpose
// of wording, the second adding "automatique", and so can't be merged into one entry without
// changing what is displayed for one of them.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatique"},
    {Text::SourceFlatbed, L"Vitre"},
    {Text::SourceFeeder, L"Chargeur de documents"},
    {Text::DestinationFolder, L"Dossier local ou réseau"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Application"},
    {Text::ItemDocument, L"Document"},
    {Text::ItemPhoto, L"Photo"},
    {Text::ColorColor, L"Couleur"},
    {Text::ColorGrayscale, L"Niveaux de gris"},
    {Text::ColorBlackAndWhite, L"Noir et blanc"},
    {Text::HalftoneNone, L"Aucun"},
    {Text::HalftoneDither, L"Tramage"},
    {Text::HalftoneDiffusion, L"Diffusion d'erreur"},
    {Text::OneSide, L"Recto"},
    {Text::TwoSides, L"Recto verso"},
    {Text::TopEdgeFirst, L"Bord supérieur en premier"},
    {Text::LeftEdgeFirst, L"Bord gauche en premier"},
    {Text::FaceDownTopEdge, L"Face vers le bas, bord supérieur au fond"},
    {Text::FaceDownLeftEdge, L"Face vers le bas, bord gauche au fond"},
    {Text::SizeSameAsInput, L"Identique à l'entrée"},
    {Text::SizeLetter, L"Lettre (8,5 x 11 po)"},
    {Text::SizeLegal, L"Légal (8,5 x 14 po)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Exécutive (7,25 x 10,5 po)"},
    {Text::SizeCustom, L"Personnalisé"},
    {Text::SizeScanArea, L"Zone de numérisation"},
    {Text::UnitInches, L"Pouces"},
    {Text::UnitCentimetres, L"Centimètres"},
    {Text::AfterSavingNothing, L"Ne rien faire"},
    {Text::AfterSavingOpenFolder, L"Ouvrir le dossier"},
    {Text::OcrEnglish, L"Anglais"},
    {Text::OcrGerman, L"Allemand"},
    {Text::OcrFrench, L"Français"},
    {Text::OrientationPortrait, L"Portrait"},
    {Text::OrientationLandscape, L"Paysage"},
    {Text::FillWhite, L"Blanc"},
    {Text::FillBlack, L"Noir"},
    {Text::BackgroundSmooth, L"Lisser l'arrière-plan"},
    {Text::BackgroundRemove, L"Supprimer l'arrière-plan"},
    {Text::MergeTopBottom, L"Recto en haut, verso en dessous"},
    {Text::MergeSideBySide, L"Recto et verso côte à côte"},
    {Text::OutputColor, L"Couleur"},
    {Text::OutputGrayscale, L"Niveaux de gris"},
    {Text::OutputBlackAndWhite, L"Noir et blanc"},
    {Text::MultipickNormalDetection, L"Détection normale pour le reste de la tâche"},
    {Text::MultipickNoDetection, L"Aucune détection pour le reste de la tâche"},
    {Text::MultipickSkipOnePage, L"Ignorer la détection pour une page"},
    {Text::NewShortcutFromCurrent, L"Raccourci de numérisation actuel"},
    {Text::ShortcutGeneralScan, L"Numérisation générale"},
    {Text::ShortcutPhotoToJpeg, L"Photo en JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF noir et blanc"},
    {Text::ShortcutEmail, L"Numériser vers e-mail"},
    {Text::ServedInches, L"pouces"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Personnalisé (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Chargeur automatique de documents"},
    {Text::DeviceName, L"Scanner virtuel Orvan %d"},
    {Text::TitleText, L"Hôte d'exemple avec un scanner virtuel"},
    {Text::ShortcutFileDamaged, L"Le fichier des raccourcis de numérisation était endommagé et a été mis de côté sous "
                                L"le nom %s ; les raccourcis de numérisation intégrés ont été chargés."},
};

} // namespace

// Ties the French entries to 1036, the Windows language identifier for French as used in France
// (0x040C, that is 1024 + 12). Canadian, Belgian and Swiss French share the low part, 12, but have
// numbers of their own. The table gets the array itself and no separate length, so the braces of
// kEntries are the one place where the number of texts is settled. That array has to stay at
// namespace scope, where it lives as long as the table does.
const HostTextTable kHostTexts1036{1036, kEntries};

} // namespace SampleHost
