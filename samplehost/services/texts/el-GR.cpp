// The sample host's own texts in Greek, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// The letters stand in the wide literals as they are, not as escapes, so the compiler must read
// the source in the encoding it is saved in; with a wrong one the Greek would compile into other
// characters. The raised dot after %s in ShortcutFileDamaged is the Greek semicolon, because the
// sign ";" is a question mark in Greek. ServedCentimetres ends in a full stop of its own as an
// abbreviation, so 21 and 29.7 give "Προσαρμογή (21.00 x 29.70 εκ.)".
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Αυτόματα"},
    {Text::SourceFlatbed, L"Επίπεδη επιφάνεια"},
    {Text::SourceFeeder, L"Τροφοδότης εγγράφων"},
    {Text::DestinationFolder, L"Τοπικός φάκελος ή φάκελος δικτύου"},
    {Text::DestinationEmail, L"Ηλεκτρονικό ταχυδρομείο"},
    {Text::DestinationApplication, L"Εφαρμογή"},
    {Text::ItemDocument, L"Έγγραφο"},
    {Text::ItemPhoto, L"Φωτογραφία"},
    {Text::ColorColor, L"Έγχρωμο"},
    {Text::ColorGrayscale, L"Κλίμακα του γκρι"},
    {Text::ColorBlackAndWhite, L"Ασπρόμαυρο"},
    {Text::HalftoneNone, L"Κανένα"},
    {Text::HalftoneDither, L"Πρόσμιξη"},
    {Text::HalftoneDiffusion, L"Διάχυση σφάλματος"},
    {Text::OneSide, L"Μονής όψης"},
    {Text::TwoSides, L"Διπλής όψης"},
    {Text::TopEdgeFirst, L"Πρώτα η πάνω άκρη"},
    {Text::LeftEdgeFirst, L"Πρώτα η αριστερή άκρη"},
    {Text::FaceDownTopEdge, L"Όψη προς τα κάτω, επάνω άκρη πίσω"},
    {Text::FaceDownLeftEdge, L"Όψη προς τα κάτω, αριστερή άκρη πίσω"},
    {Text::SizeSameAsInput, L"Ίδιο με την είσοδο"},
    {Text::SizeLetter, L"Letter (8,5 x 11 ίν.)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 ίν.)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 ίν.)"},
    {Text::SizeCustom, L"Προσαρμογή"},
    {Text::SizeScanArea, L"Περιοχή σάρωσης"},
    {Text::UnitInches, L"Ίντσες"},
    {Text::UnitCentimetres, L"Εκατοστά"},
    {Text::AfterSavingNothing, L"Καμία ενέργεια"},
    {Text::AfterSavingOpenFolder, L"Άνοιγμα φακέλου"},
    {Text::OcrEnglish, L"Αγγλικά"},
    {Text::OcrGerman, L"Γερμανικά"},
    {Text::OcrFrench, L"Γαλλικά"},
    {Text::OrientationPortrait, L"Κατακόρυφος"},
    {Text::OrientationLandscape, L"Οριζόντιος"},
    {Text::FillWhite, L"Λευκό"},
    {Text::FillBlack, L"Μαύρο"},
    {Text::BackgroundSmooth, L"Εξομάλυνση φόντου"},
    {Text::BackgroundRemove, L"Αφαίρεση φόντου"},
    {Text::MergeTopBottom, L"Μπροστινή όψη επάνω, πίσω από κάτω"},
    {Text::MergeSideBySide, L"Μπροστινή και πίσω όψη δίπλα-δίπλα"},
    {Text::OutputColor, L"Έγχρωμο"},
    {Text::OutputGrayscale, L"Κλίμακα του γκρι"},
    {Text::OutputBlackAndWhite, L"Ασπρόμαυρο"},
    {Text::MultipickNormalDetection, L"Κανονική ανίχνευση για την υπόλοιπη εργασία"},
    {Text::MultipickNoDetection, L"Χωρίς ανίχνευση για την υπόλοιπη εργασία"},
    {Text::MultipickSkipOnePage, L"Παράλειψη ανίχνευσης σε μία σελίδα"},
    {Text::NewShortcutFromCurrent, L"Τρέχουσα συντόμευση σάρωσης"},
    {Text::ShortcutGeneralScan, L"Γενική σάρωση"},
    {Text::ShortcutPhotoToJpeg, L"Φωτογραφία σε JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Ασπρόμαυρο PDF"},
    {Text::ShortcutEmail, L"Σάρωση σε email"},
    {Text::ServedInches, L"ίντσες"},
    {Text::ServedCentimetres, L"εκ."},
    {Text::ServedCustomSize, L"Προσαρμογή (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Αυτόματος τροφοδότης εγγράφων"},
    {Text::DeviceName, L"Εικονικός σαρωτής Orvan %d"},
    {Text::TitleText, L"Δείγμα κεντρικού προγράμματος με εικονικό σαρωτή"},
    {Text::ShortcutFileDamaged, L"Το αρχείο των συντομεύσεων σάρωσης είχε καταστραφεί και φυλάχτηκε ως %s· φορτώθηκαν "
                                L"οι ενσωματωμένες συντομεύσεις σάρωσης."},
};

} // namespace

// Ties the Greek entries to 1032, the Windows language identifier for Greek (0x0408, that is 1024
// + 8). Only this object is defined outside the unnamed namespace, so the array itself can't be
// named from another source and its texts are reached through the table. That leaves kEntries free
// to be reordered or extended here without another source naming it, as long as each id keeps the
// wording that belongs to it.
const HostTextTable kHostTexts1032{1032, kEntries};

} // namespace SampleHost
