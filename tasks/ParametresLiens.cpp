/*
 * Binds the parameter names found in a task block to struct members. Each constexpr table pairs a
 * key string with a pointer to member and, on some rows, a write mode, so generic code can read or
 * write a struct without knowing its fields. The tables hold no values: those live in the struct
 * instance handed over with the table. The static functions at the end expose the tables as spans,
 * which stay valid because the arrays have static storage. Row order is the order in which keys
 * are written, so moving a row changes the written block.
 */
#include "tasks/ParametresLiens.h"

#include <iterator>

namespace {

using cles::Ecriture;
// Rows without a third value keep the default mode of cles::Cle. One row, in ClesXml, uses a
// different mode.
constexpr Ecriture SiRempli = Ecriture::SiRempli;

using E = TParamEnregistreFiche;
// The aliases share one scope with all the tables, so each needs its own name; the function
// definitions below use them too. DonneBlocLienAvecConfirmation reads the two confirmation flags
// through this table, so changing those key strings would stop it from recognising saves that ask
// a question.
constexpr cles::Cle<E> ClesEnregistreFiche[] = {
    {"NomCleTraitementFiche", &E::NomCleTraitementFiche},
    {"ConfirmationEnCreation", &E::ConfirmationEnCreation, SiRempli},
    {"ConfirmationEnModification", &E::ConfirmationEnModification, SiRempli},
    {"ContenuMessageCreation", &E::ContenuMessageCreation, SiRempli},
    {"ContenuMessageModification", &E::ContenuMessageModification, SiRempli},
    {"FmlConditionEnregistrement", &E::FmlConditionEnregistrement, SiRempli},
    {"FmlMsgErreurConditionEnregistrement", &E::FmlMsgErreurConditionEnregistrement, SiRempli},
};

using T = TParamTelephone;
// The flag starts false in the struct, so a block without NumerotationCTI reads the same as one
// where it is off.
constexpr cles::Cle<T> ClesTelephone[] = {
    {"NoTelephone", &T::NoTelephone},
    {"NumerotationCTI", &T::NumerotationCTI, SiRempli},
};

using S = TParamSms;
// NoTelephone is also a key of ClesTelephone. The two do not clash, because each table points into
// its own struct.
constexpr cles::Cle<S> ClesSms[] = {
    {"NoTelephone", &S::NoTelephone},
    {"Message", &S::Message, SiRempli},
};

using W = TParamProgrammeWindows;
constexpr cles::Cle<W> ClesProgrammeWindows[] = {
    {"NomExecutable", &W::NomExecutable, SiRempli},
    {"Parametres", &W::Parametres, SiRempli},
};

using R = TParamSuppressionRepertoires;
// Rows are tied to members by pointer, not by position, so the struct's declaration order may
// change without affecting the block. The order of these rows may not.
constexpr cles::Cle<R> ClesSuppressionRepertoires[] = {
    {"RepertoireASupprimerBase", &R::RepertoireASupprimerBase},
    {"MessageConfirmationSupprimerRepertoire", &R::MessageConfirmationSupprimerRepertoire, SiRempli},
    {"FmlRepertoireASupprimerRelatif", &R::FmlRepertoireASupprimerRelatif},
    {"FmlDateLimite", &R::FmlDateLimite, SiRempli},
};

using G = TParamGeocodagePonctuel;
// The address and the two coordinate zones have no write mode of their own; only the geocoded
// address and quality zones are marked SiRempli.
constexpr cles::Cle<G> ClesGeocodagePonctuel[] = {
    {"MAPAdresseAConvertir", &G::MAPAdresseAConvertir},
    {"MAPZoneLatitude", &G::MAPZoneLatitude},
    {"MAPZoneLongitude", &G::MAPZoneLongitude},
    {"MAPZoneAdresseGeocodee", &G::MAPZoneAdresseGeocodee, SiRempli},
    {"MAPZoneQualiteGeocodage", &G::MAPZoneQualiteGeocodage, SiRempli},
};

using L = TParamLocalisationCourante;
// Both names also occur in ClesGeocodagePonctuel, but a row is typed by its struct, so the tables
// cannot share rows.
constexpr cles::Cle<L> ClesLocalisationCourante[] = {
    {"MAPZoneLatitude", &L::MAPZoneLatitude},
    {"MAPZoneLongitude", &L::MAPZoneLongitude},
};

using A = TParamActionsRecurrentes;
// The dates are plain strings here: the table carries their text and neither parses nor compares
// them.
constexpr cles::Cle<A> ClesActionsRecurrentes[] = {
    {"DateDebut", &A::DateDebut},
    {"DateFin", &A::DateFin},
    {"SuiviPar", &A::SuiviPar, SiRempli},
    {"FmlSuppressionSerie", &A::FmlSuppressionSerie, SiRempli},
    {"FmlTexteSuppression", &A::FmlTexteSuppression, SiRempli},
    {"TacheNotification", &A::TacheNotification, SiRempli},
    {"FmlExecutionNotification", &A::FmlExecutionNotification, SiRempli},
};

using X = TParamExportListe;
// Separateur has no SiRempli while Delimiteur has it, so the two are not interchangeable when
// empty.
constexpr cles::Cle<X> ClesExportListe[] = {
    {"NomCleTraitementListe", &X::NomCleTraitementListe},
    {"RepertoireBase", &X::RepertoireBase},
    {"NomFichier", &X::NomFichier},
    {"Separateur", &X::Separateur},
    {"ExclureColonneCachee", &X::ExclureColonneCachee, SiRempli},
    {"Delimiteur", &X::Delimiteur, SiRempli},
};

using Q = TParamSaisieRapide;
// Height, width and position are text members, so no numeric check happens at this level. The
// numbered input objects are not rows: they come after this block of keys.
constexpr cles::Cle<Q> ClesSaisieRapide[] = {
    {"TacheEnregistrement", &Q::TacheEnregistrement},
    {"TacheChargement", &Q::TacheChargement},
    {"Titre", &Q::Titre},
    {"Hauteur", &Q::Hauteur},
    {"Largeur", &Q::Largeur},
    {"Position", &Q::Position},
};

using V = TParamVantorDrive;
constexpr cles::Cle<V> ClesVantorDrive[] = {
    {"RepertoireBaseVantorDrive", &V::RepertoireBaseVantorDrive},
    {"NomFichierVantorDrive", &V::NomFichierVantorDrive},
    {"AutoriserVantorDriveSi", &V::AutoriserVantorDriveSi, SiRempli},
};

using Fa = TParamFicheAutomatique;
// AllerFicheOK is unmarked while the form's key is SiRempli, which suits a jump that is off and
// has no form to name. The same NomCleTraitementFiche key is unmarked in ClesEnregistreFiche.
constexpr cles::Cle<Fa> ClesFicheAutomatique[] = {
    {"TableCreationAutomatique", &Fa::TableCreationAutomatique},
    {"InitCodeMultiUsers", &Fa::InitCodeMultiUsers, SiRempli},
    {"AllerFicheOK", &Fa::AllerFicheOK},
    {"NomCleTraitementFiche", &Fa::NomCleTraitementFiche, SiRempli},
};

using Cs = TParamCarteStatistique;
// A row added here joins the group that is written in statistics mode only.
constexpr cles::Cle<Cs> ClesCarteStatistique[] = {
    {"MAPColonneNumeriqueStatistique", &Cs::MAPColonneNumeriqueStatistique},
    {"MAPDiametreValeurMinimale", &Cs::MAPDiametreValeurMinimale},
    {"MAPDiametreValeurMaximale", &Cs::MAPDiametreValeurMaximale},
};

using Fe = TParamFichiersEncapsules;
// The strings are the stored names and the members are shorter, for example
// ChampContenuFichierBinaire for ChampContenu. A member can be renamed freely, but changing a
// string loses the values already stored under it.
constexpr cles::Cle<Fe> ClesFichiersEncapsules[] = {
    {"TableFichierBinaire", &Fe::TableFichierBinaire},
    {"ChampContenuFichierBinaire", &Fe::ChampContenu, SiRempli},
    {"ChampNomFichierBinaire", &Fe::ChampNom, SiRempli},
    {"ChampTailleFichierBinaire", &Fe::ChampTaille, SiRempli},
    {"ChampTypeFichierBinaire", &Fe::ChampType, SiRempli},
    {"ChampDateFichierBinaire", &Fe::ChampDate, SiRempli},
    {"MajVignette", &Fe::MajVignette, SiRempli},
    {"ChampContenuFichierBinaireVignette", &Fe::VignetteContenu, SiRempli},
    {"ChampNomFichierBinaireVignette", &Fe::VignetteNom, SiRempli},
    {"ChampTailleFichierBinaireVignette", &Fe::VignetteTaille, SiRempli},
    {"ChampTypeFichierBinaireVignette", &Fe::VignetteType, SiRempli},
    {"ChampDateFichierBinaireVignette", &Fe::VignetteDate, SiRempli},
};
// Kept apart because this pair depends on MajVignette. Merged into the table above, the size would
// be written even with the thumbnail update off.
constexpr cles::Cle<Fe> ClesTailleVignetteEncapsules[] = {
    {"LargeurVignette", &Fe::LargeurVignette},
    {"HauteurVignette", &Fe::HauteurVignette},
};
// Last of the three groups. Two of its keys, AutoriserCreationCopieVantorDriveOk and
// AutoriserCreationPdfVantorDriveOk, also appear in ClesWordOptions under other member names, so a
// change to either string concerns both tables.
constexpr cles::Cle<Fe> ClesAffichageEncapsules[] = {
    {"CleRechercheFichierBinaire", &Fe::CleRechercheFichierBinaire},
    {"FmlAutoriseSiFichierBinaire", &Fe::FmlAutoriseSiFichierBinaire, SiRempli},
    {"TypeAffichage", &Fe::TypeAffichage},
    {"LargeurMaxiFenetre", &Fe::LargeurMaxiFenetre, SiRempli},
    {"HauteurMaxiFenetre", &Fe::HauteurMaxiFenetre, SiRempli},
    {"IdConteneur", &Fe::IdConteneur, SiRempli},
    {"OuvrirFichiersWordVantorDriveOk", &Fe::FichiersWord, SiRempli},
    {"AutoriserCreationCopieVantorDriveOk", &Fe::CopieWord, SiRempli},
    {"AutoriserCreationPdfVantorDriveOk", &Fe::PdfWord, SiRempli},
    {"MajPdfSiExistantOk", &Fe::MajPdf, SiRempli},
    {"PluginExecute", &Fe::PluginExecute, SiRempli},
    {"OuvrirFichiersImageFenetreOk", &Fe::FichiersImage, SiRempli},
};

using Xm = TParamXml;
// With SiRempliSinonGarde, an empty preview leaves the value already in the block alone, so
// emptying the member does not erase it.
constexpr cles::Cle<Xm> ClesXml[] = {
    {"FichierXmlTemplate", &Xm::FichierXmlTemplate},
    {"FichierXmlGenere", &Xm::FichierXmlGenere},
    {"FichierXmlTemplateApercu", &Xm::FichierXmlTemplateApercu, cles::Ecriture::SiRempliSinonGarde},
};

using Gc = TParamGeocodage;
constexpr cles::Cle<Gc> ClesGeocodage[] = {
    {"MAPTableBDD", &Gc::MAPTableBDD},
    {"MAPAdresseAConvertir", &Gc::MAPAdresseAConvertir},
    {"MAPFiltreFixeBDD", &Gc::MAPFiltreFixeBDD, SiRempli},
    {"MAPGeocodageSilencieux", &Gc::MAPGeocodageSilencieux, SiRempli},
};
// AvantRequete is 3 and the table has 4 rows: rows 0 to 2 go before the query block and row 3,
// MAPGeocodageSilencieux, after it. The assertion only guarantees that a row remains after the
// split. A key inserted before the flag also needs AvantRequete raised, and the assertion would
// still pass without that.
static_assert(TParamGeocodage::AvantRequete < std::size(ClesGeocodage));

using D = TParamDuplicationFiche;
// AllerAFicheDupliquee starts true, so a missing key means on. Its row has no SiRempli because an
// off value left out of the block would come back as on.
constexpr cles::Cle<D> ClesDuplicationFiche[] = {
    {"NomCleTraitementFiche", &D::NomCleTraitementFiche},
    {"AllerAFicheDupliquee", &D::AllerAFicheDupliquee},
    {"NbCopiesDupliquees", &D::NbCopiesDupliquees, SiRempli},
};

using Wd = TParamWord;
// The Word task is split into groups because the template comes either from a folder, with these
// two keys, or from a table, with the next three.
constexpr cles::Cle<Wd> ClesWordModeleRepertoire[] = {
    {"RepertoireBaseModele", &Wd::RepertoireBaseModele},
    {"ModeleWord", &Wd::ModeleWord},
};
constexpr cles::Cle<Wd> ClesWordModeleStocke[] = {
    {"TableEncapsuleModele", &Wd::TableEncapsuleModele},
    {"FichierEncapsuleModele", &Wd::FichierEncapsuleModele},
    {"CleRechercheModele", &Wd::CleRechercheModele},
};
constexpr cles::Cle<Wd> ClesWordFinalRepertoire[] = {
    {"RepertoireBaseFinal", &Wd::RepertoireBaseFinal},
    {"FinalWord", &Wd::FinalWord},
};
// These four flags all start false and are independent of where the template and the merged
// document are kept.
constexpr cles::Cle<Wd> ClesWordOptions[] = {
    {"AutoriserCreationCopieVantorDriveOk", &Wd::CopieVantorDrive, SiRempli},
    {"AutoriserCreationPdfVantorDriveOk", &Wd::PdfVantorDrive, SiRempli},
    {"NePasConserverWordFusionne", &Wd::NePasConserver, SiRempli},
    {"DesactiverBoutonEnregistrer", &Wd::DesactiverEnregistrer, SiRempli},
};

} // namespace

// The span takes its length from the array, so adding a row to a table needs no change here.
std::span<const cles::Cle<E>> TParamEnregistreFiche::Cles() { return ClesEnregistreFiche; }
std::span<const cles::Cle<T>> TParamTelephone::Cles() { return ClesTelephone; }
std::span<const cles::Cle<S>> TParamSms::Cles() { return ClesSms; }
std::span<const cles::Cle<W>> TParamProgrammeWindows::Cles() { return ClesProgrammeWindows; }
std::span<const cles::Cle<R>> TParamSuppressionRepertoires::Cles() { return ClesSuppressionRepertoires; }
std::span<const cles::Cle<G>> TParamGeocodagePonctuel::Cles() { return ClesGeocodagePonctuel; }
std::span<const cles::Cle<L>> TParamLocalisationCourante::Cles() { return ClesLocalisationCourante; }
std::span<const cles::Cle<A>> TParamActionsRecurrentes::Cles() { return ClesActionsRecurrentes; }
std::span<const cles::Cle<X>> TParamExportListe::Cles() { return ClesExportListe; }
std::span<const cles::Cle<Q>> TParamSaisieRapide::Cles() { return ClesSaisieRapide; }
std::span<const cles::Cle<V>> TParamVantorDrive::Cles() { return ClesVantorDrive; }
std::span<const cles::Cle<Fa>> TParamFicheAutomatique::Cles() { return ClesFicheAutomatique; }
std::span<const cles::Cle<Cs>> TParamCarteStatistique::Cles() { return ClesCarteStatistique; }
// ClesParametres calls Cles(), so for this struct it lists the 12 names of the first group,
// without the thumbnail size or display keys.
std::span<const cles::Cle<Fe>> TParamFichiersEncapsules::Cles() { return ClesFichiersEncapsules; }
std::span<const cles::Cle<Fe>> TParamFichiersEncapsules::ClesTailleVignette() { return ClesTailleVignetteEncapsules; }
std::span<const cles::Cle<Fe>> TParamFichiersEncapsules::ClesAffichage() { return ClesAffichageEncapsules; }
std::span<const cles::Cle<Xm>> TParamXml::Cles() { return ClesXml; }
std::span<const cles::Cle<Gc>> TParamGeocodage::Cles() { return ClesGeocodage; }
std::span<const cles::Cle<D>> TParamDuplicationFiche::Cles() { return ClesDuplicationFiche; }
// TParamWord has no Cles(), so ClesParametres cannot be instantiated for it; callers pick the
// groups they need.
std::span<const cles::Cle<Wd>> TParamWord::ClesModeleRepertoire() { return ClesWordModeleRepertoire; }
std::span<const cles::Cle<Wd>> TParamWord::ClesModeleStocke() { return ClesWordModeleStocke; }
std::span<const cles::Cle<Wd>> TParamWord::ClesFinalRepertoire() { return ClesWordFinalRepertoire; }
std::span<const cles::Cle<Wd>> TParamWord::ClesOptions() { return ClesWordOptions; }
