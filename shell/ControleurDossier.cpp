/*
 * Holds the open dossier and its QRB for the main window and carries out the commands on them. The
 * methods share gestionnaire_, which is null while no dossier is open, so many test it first.
 * ChargeConfiguration and ChangeDossier end in OuvreDossier, which settles interrupted disk work
 * and then builds the manager. QRB files are opened through Charge; OuvreQRB, RechargeQRB and
 * ChangeVue first call ConfirmeEnregistrement, which can stop them. Messages and questions go
 * through plat::Messages(), so results returned to the window mainly tell it what to refresh.
 */
#include "shell/ControleurDossier.h"

#include "base/Chaines.h"
#include "base/Executeur.h"
#include "base/ListeStrings.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/Textes.h"
#include "models/ScriptModele.h"
#include "platform/EcritureGroupee.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/NettoyageTemporaires.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "shell/ArbreFichiersQRB.h"
#include "shell/CommandesFichiers.h"
#include "shell/FichiersRecents.h"
#include "shell/Textes.h"
#include "shell/TextesDemarrage.h"
#include "shell/TextesFichiers.h"
#include "shell/TextesShell.h"
#include "themes/ArchiveTheme.h"
#include "themes/JournalInstallation.h"
#include "themes/Textes.h"

namespace shell {

namespace {

namespace tx = textes::shell;
namespace txd = textes::demarrage;
namespace txf = textes::fichiers;

void Information(std::string_view texte)
{
    plat::Messages().Information(txf::TitreInformation, texte);
}

std::string AvecChemin(std::string_view modele, std::string_view chemin)
{
    return RemplaceTout(modele, "%s", plat::CheminAffichage(chemin));
}

// The recent files are kept per dossier: the name given here selects whose list is read or
// written.
TGestionnaireFichiersRecents Recents(std::string_view nomDossier)
{
    return TGestionnaireFichiersRecents(tx::NomFichierParametres, nomDossier);
}

// Depth of the system folder's sub-folders searched for the temporary files of interrupted saves.
constexpr int ProfondeurTemporaires = 8;

} // namespace

TControleurDossier::TControleurDossier() : titre_(tx::TitreFenetrePrincipale) {}

TControleurDossier::~TControleurDossier() = default;

std::vector<std::string> TControleurDossier::NomsDossiers() const
{
    std::vector<std::string> noms;
    for (const std::string& entree : listeDossiers_)
        noms.push_back(AnalyseEntreeDossier(entree).nom);
    return noms;
}

std::string TControleurDossier::RepDossier() const
{
    return gestionnaire_ ? gestionnaire_->DonneRepDossier() : std::string();
}

// ---- Settings and dossiers ----

void TControleurDossier::AcheveEnregistrementsInterrompus()
{
    // Pending saves are settled before the clean-up, which could otherwise remove temporary files
    // they still need.
    RegleEnregistrements(true);
    plat::SupprimeTemporairesAbandonnes(plat::RepertoireProgramme(), plat::MaintenantFichiers(), 0);
}

// Finishes or reports grouped saves left over from earlier. `attente` says whether saves that
// still wait and folders that are absent are reported too; when a dossier is opened they are
// dropped from the report, so the user is not told of them at each change.
void TControleurDossier::RegleEnregistrements(bool attente)
{
    plat::BilanReglementEcritures bilan = plat::RegleEcrituresGroupees();
    if (!attente) {
        bilan.enAttente.clear();
        bilan.dossiersAbsents.clear();
    }
    // Completed at an earlier settling of this session: neither completed again nor, changed
    // since by the user, left as it is.
    const auto dit = [this](const std::string& chemin) { return achevesDits_.count(chemin) > 0; };
    std::erase_if(bilan.acheves, dit);
    std::erase_if(bilan.laisses, dit);
    // Recorded after the filtering, so that this report still names the newly completed files and
    // the next one leaves them out.
    achevesDits_.insert(bilan.acheves.begin(), bilan.acheves.end());
    const std::string texte = plat::TexteReglementEcritures(bilan);
    if (texte.empty())
        return;
    // Plain information is enough when the report holds nothing but completed saves; anything
    // waiting, absent, left or unproven makes it a warning.
    if (bilan.enAttente.empty() && bilan.dossiersAbsents.empty() && bilan.laisses.empty() && bilan.nonProuves.empty())
        Information(texte);
    else
        plat::Messages().Avertissement(txf::TitreInformation, texte);
}

// Replaces the open dossier. The steps are ordered: the old manager goes first, interrupted saves
// and theme installations are settled next, leftover temporary files are removed after that, and
// the new manager is built last, on settled files. Callers must already have set repBase_ and
// nomDossierCourant_, which the new manager receives.
void TControleurDossier::OuvreDossier(const std::string& repDossier)
{
    gestionnaire_.reset();
    // A save of several files as one that is still pending (the dossier's folder unreachable at
    // start) is completed before its temporary files could be taken for abandoned ones.
    RegleEnregistrements(false);
    // A theme installation cut short: rolled back or finished before anything reads the theme
    // (left alone while another instance installs or settles one), and said.
    bool avertissement = false;
    const std::string bilan = installation_theme::TexteBilan(
        installation_theme::RegleALOuverture(JointChemin(repDossier, "system")), avertissement);
    if (avertissement)
        plat::Messages().Avertissement(txf::TitreInformation, bilan);
    else if (!bilan.empty())
        Information(bilan);
    // The temporary files of saves cut short by a kill: the dossier's own (its system folder
    // holds the configuration, QRB, style-sheet and theme files) and dossiers.conf's.
    const int64_t ouverture = plat::MaintenantFichiers();
    // One time is taken for the three clean-ups. Only the system folder is searched in depth; the
    // dossier and base folders are cleaned at their top level.
    plat::SupprimeTemporairesAbandonnes(repDossier, ouverture, 0);
    plat::SupprimeTemporairesAbandonnes(JointChemin(repDossier, "system"), ouverture, ProfondeurTemporaires);
    if (!repBase_.empty())
        plat::SupprimeTemporairesAbandonnes(repBase_, ouverture, 0);
    gestionnaire_ = std::make_unique<TGestionnaireFenetrePerso>(repDossier, repBase_, nomDossierCourant_);
}

void TControleurDossier::FermeDossier()
{
    gestionnaire_.reset();
}

void TControleurDossier::FixeGestionnaire(std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire)
{
    // Destroys the old manager while the member is already empty. A plain move assignment would
    // store the new pointer first and destroy the old manager afterwards.
    gestionnaire_.reset();
    gestionnaire_ = std::move(gestionnaire);
}

// Applies the settings file and tells the window which of three states resulted. The PDF reader
// and the base folder are taken over in each of them, even when no dossier can be opened.
TControleurDossier::EtatConfiguration TControleurDossier::ChargeConfiguration(const std::string& fichierParametres)
{
    TConfiguration c = shell::ChargeConfiguration(fichierParametres);
    LecteurPdf = c.lecteurPdf;
    repBase_ = c.repBase;
    using Etat = TConfiguration::Etat;
    // Returns before the dossier fields are touched, so a dossier already open stays open with its
    // title.
    if (c.etat == Etat::RepBaseAbsent)
        return EtatConfiguration::RepBaseAbsent;
    if (c.etat == Etat::DossiersConfAbsent) {
        gestionnaire_.reset();
        // The global pointer is cleared along with the owner, so that code testing it, such as
        // SourceModifiee, sees that no manager exists.
        GestionnaireFenetrePerso = nullptr;
        nomDossierCourant_.clear();
        numeroDossierCourant_ = -1;
        titre_ = tx::TitreSansDossier;
        return EtatConfiguration::DossiersConfAbsent;
    }
    numeroDossierCourant_ = c.numeroDossierCourant;
    listeDossiers_ = std::move(c.listeDossiers);
    if (c.dossierCourant) {
        titre_ = c.titre;
        nomDossierCourant_ = c.dossierCourant->nom;
    } else {
        // The base folder itself is opened: no entry of the list names it.
        titre_ = tx::TitreSansDossier;
        nomDossierCourant_.clear();
    }
    // Comes after the name is set, because OuvreDossier passes nomDossierCourant_ to the manager.
    OuvreDossier(c.repDossier);
    return EtatConfiguration::DossierOuvert;
}

// Takes over the preferences in any case. The result tells whether a dossier was open and its QRB
// has therefore been closed; without a manager there is nothing to close and it is false.
bool TControleurDossier::AppliquePreferences(const TPreferences& preferences)
{
    repBase_ = preferences.repBase;
    EditeurExterne = preferences.editeurAssocie;
    LecteurPdf = preferences.lecteurPdf;
    TGestionnaireFenetrePerso* g = gestionnaire_.get();
    if (!g)
        return false;
    if (g->EstModifie()) {
        if (plat::Messages().Question(txd::Confirmation, txd::EnregistrerModifications))
            g->EnregistreQRB();
        g->MarqueModifie(false);
    }
    g->FermeQRB();
    return true;
}

bool TControleurDossier::ChangeDossier(const std::string& nom, bool ajout, const std::string& repertoire)
{
    // The qualified name reaches the free function; unqualified, the call would find this method.
    // It works on the list and the current number, and its result says what to open.
    const TChangementDossier r =
        shell::ChangeDossier(listeDossiers_, numeroDossierCourant_, repBase_, nom, ajout, repertoire);
    if (!r.change)
        return false;
    numeroDossierCourant_ = r.numero;
    // A failed write of the dossier list is reported but does not stop the change: the chosen
    // dossier is still opened for this session.
    if (!r.ecrit)
        plat::Messages().Erreur("", AvecChemin(textes::dossier::EcritureImpossible,
                                               plat::CheminEtRaisonEchec(JointChemin(repBase_, tx::NomFichierDossiers))));
    nomDossierCourant_ = nom;
    titre_ = r.titre;
    // An entry without folder stands for the base folder itself.
    OuvreDossier(r.ouvre ? r.repDossier : repBase_);
    return true;
}

TDispositionPanneaux TControleurDossier::DispositionPanneaux(const std::string& fichierParametres) const
{
    // With no dossier there is no section to read, so the default layout is returned with the
    // unfiltered tree.
    if (!gestionnaire_) {
        TDispositionPanneaux tous;
        tous.filtrage = FiltreTous;
        return tous;
    }
    return LitDispositionPanneaux(fichierParametres, nomDossierCourant_);
}

void TControleurDossier::EcritLargeurPanneau(const std::string& fichierParametres, bool gauche, int largeur) const
{
    if (gestionnaire_)
        shell::EcritLargeurPanneau(fichierParametres, nomDossierCourant_, gauche, largeur);
}

// ---- The open QRB ----

bool TControleurDossier::ConfirmeEnregistrement()
{
    // True means that the caller may replace the document: nothing was modified, the save
    // succeeded, or the user gave the changes up. Cancelling returns false with the changes still
    // marked.
    TGestionnaireFenetrePerso* g = gestionnaire_.get();
    if (!g || !g->EstModifie())
        return true;
    switch (plat::Messages().QuestionAnnulable(txd::Confirmation, txd::EnregistrerModifications)) {
    case plat::ReponseQuestion::Annuler:
        return false;
    case plat::ReponseQuestion::Oui:
        // A failed save stops the caller's action, so the unsaved work is not replaced by the next
        // load.
        if (!g->EnregistreQRB())
            return false;
        break;
    case plat::ReponseQuestion::Non:
        break;
    }
    // Also reached after "no": clearing the mark keeps the same changes from being asked about
    // again.
    g->MarqueModifie(false);
    return true;
}

// Common loading step of OuvreQRB and OuvreNouveauQRB. It asks nothing about unsaved changes, so
// that is left to the callers. Abandon stands for no open dossier, Introuvable for a failed load,
// which has then already been reported.
TControleurDossier::Ouverture TControleurDossier::Charge(const std::string& chemin)
{
    TGestionnaireFenetrePerso* g = gestionnaire_.get();
    if (!g)
        return Ouverture::Abandon;
    g->CheminQRB = chemin;
    if (!g->ChargeQRB(chemin, nullptr, false)) {
        Information(AvecChemin(txf::FichierIntrouvable, chemin));
        return Ouverture::Introuvable;
    }
    return Ouverture::Ouvert;
}

TControleurDossier::Ouverture TControleurDossier::OuvreQRB(const std::string& chemin)
{
    if (!ConfirmeEnregistrement())
        return Ouverture::Abandon;
    const Ouverture r = Charge(chemin);
    // Only a file that did load enters the recent list; a refused or failed opening leaves the
    // list unchanged.
    if (r == Ouverture::Ouvert)
        AjouteFichierRecent(chemin);
    return r;
}

TControleurDossier::Ouverture TControleurDossier::OuvreNouveauQRB(const std::string& chemin)
{
    // Unlike OuvreQRB, this does not offer to save the current QRB, so the caller has to do that
    // before creating the new file.
    const Ouverture r = Charge(chemin);
    if (r != Ouverture::Ouvert)
        return r;
    // In the source view the document was not read: the file the model wrote stays as it is.
    if (StructureQRBCourante && !gestionnaire_->ModeSource)
        StructureQRBCourante->EnregistreFichier();
    AjouteFichierRecent(chemin);
    return r;
}

bool TControleurDossier::FicheOuverte() const
{
    // The manager test must come first, as the two others go through the pointer. A screen page
    // shown as source does not count.
    return gestionnaire_ && gestionnaire_->DonneTypeQRB() == PAGE_ECRAN && !gestionnaire_->ModeSource;
}

std::string TControleurDossier::CheminQRB() const
{
    return gestionnaire_ ? gestionnaire_->CheminQRB : std::string();
}

bool TControleurDossier::Enregistre()
{
    return gestionnaire_ && gestionnaire_->EnregistreQRB();
}

void TControleurDossier::SourceModifiee()
{
    // Filling the source editor during a load also changes its text; the flag keeps that from
    // marking the document as modified.
    if (GestionnaireFenetrePerso && !GestionnaireFenetrePerso->ChargementSource)
        GestionnaireFenetrePerso->MarqueModifie(true);
}

std::optional<TControleurDossier::TEmplacement> TControleurDossier::EmplacementEnregistrerSous()
{
    const std::string chemin = CheminQRB();
    if (chemin.empty()) {
        Information(txf::SelectionnerTraitement);
        return std::nullopt;
    }
    // "C:\d\a.qrb" gives the folder "C:\d", without its last separator; a path with no separator
    // gives an empty folder.
    const size_t p = chemin.find_last_of("\\/");
    return TEmplacement{p == std::string::npos ? std::string() : chemin.substr(0, p), NomFichierRecent(chemin)};
}

// Saves the open QRB under another path and goes on with the copy as the current file. An empty
// result means that nothing was done: no dossier, no chosen name, or a refused replacement. The
// other results tell an in-place save, a written copy and a failed copy apart.
TControleurDossier::TEnregistrementSous TControleurDossier::EnregistreSous(const std::string& choisi)
{
    TGestionnaireFenetrePerso* g = gestionnaire_.get();
    if (!g || choisi.empty())
        return {};
    // Copied because CheminQRB is overwritten below, while the source view may still need the old
    // path for its reload.
    const std::string ancien = g->CheminQRB;
    const std::string nouveau = CheminEnregistrerSous(choisi);
    // Tested before the existence check: otherwise choosing the current file would ask whether to
    // replace it.
    if (MemeCheminSansCasse(nouveau, ancien)) {
        g->EnregistreQRB();
        return {TEnregistrementSous::EnregistreSurPlace, {}};
    }
    // Another file of that name is replaced only when the user agrees.
    if (plat::Existe(nouveau) &&
        !plat::Messages().Question(txf::TitreConfirmation, AvecChemin(txf::RemplacerFichier, nouveau)))
        return {};

    TStructureQRB* document = StructureQRBCourante;
    if (document && EstPageEditeurTraitement(document->DonneTypePage())) {
        // The keys can only be removed from a document that has been read, so the source view is
        // left and the old file loaded first.
        if (g->ModeSource) {
            g->ModeSource = false;
            g->ChargeQRB(ancien, nullptr, false);
            // Fetched again, since the load can put another document in the global pointer.
            document = StructureQRBCourante;
        }
        if (document)
            RetireNomClesTraitements(*document);
    }
    // Manager and document each hold the path; both are changed before the save so that they agree
    // on the target.
    g->CheminQRB = nouveau;
    if (document)
        document->NomFichier = nouveau;
    const std::string nom = NomFichierRecent(nouveau);
    if (!g->EnregistreQRB()) {
        // Reported by the save; the copy is still to be written.
        g->MarqueModifie(true);
        return {TEnregistrementSous::EchecCopie, nom};
    }
    // Reached only after a successful save, so the recent list does not gain a copy that was not
    // written.
    AjouteFichierRecent(nouveau);
    return {TEnregistrementSous::Copie, nom};
}

// Asks, then deletes. The result says that the user agreed, not that the file is gone: a failed
// deletion is reported here and still returns true.
bool TControleurDossier::SupprimeQRB(const std::string& cheminDonne)
{
    // A copy: the caller may pass the manager's own path, which the closing empties.
    const std::string chemin = cheminDonne;
    if (!plat::Messages().Question(txf::TitreConfirmation, AvecChemin(txf::SupprimerFichier, chemin)))
        return false;
    TGestionnaireFenetrePerso* g = gestionnaire_.get();
    // The open QRB is closed and its path cleared before the file goes, so that later commands do
    // not reload or save a deleted file.
    if (g && chemin == g->CheminQRB) {
        g->FermeQRB();
        g->CheminQRB.clear();
    }
    if (!plat::SupprimeFichier(chemin))
        plat::Messages().Erreur(txf::TitreInformation, AvecChemin(txf::SuppressionImpossible, chemin));
    return true;
}

std::vector<std::string> TControleurDossier::ModelesQRB(const std::string& genre) const
{
    TListeStrings liste;
    ListeModelesQRBComplets(liste, genre);
    std::vector<std::string> modeles;
    // The strings are copied out because the list and its contents end with this method.
    for (int i = 0; i < liste.DonneNombre(); ++i)
        modeles.push_back(*liste.DonneChaine(i));
    if (modeles.empty())
        Information(txf::AucunModele);
    return modeles;
}

bool TControleurDossier::CreeQRBDepuisModele(const std::string& modele, const std::string& option,
                                             std::string& chemin) const
{
    TAppelScriptModele appel;
    appel.Modele = modele;
    appel.EtapeNouveauFichier = true;
    appel.Mode = 1;
    appel.Exclusion = option;
    std::string ecrit;
    // `chemin` is assigned only on success; after a failed or abandoned script the caller's value
    // is intact.
    if (!ExecuteScriptModele(&ecrit, appel))
        return false;
    chemin = ecrit;
    return true;
}

bool TControleurDossier::RechargeQRB(bool rechargeStyles)
{
    TGestionnaireFenetrePerso* g = gestionnaire_.get();
    if (!g)
        return false;
    // A dossier with no open QRB still returns true; false is kept for no dossier or a cancelled
    // question.
    if (!g->CheminQRB.empty()) {
        if (!ConfirmeEnregistrement())
            return false;
        g->ChargeQRB(g->CheminQRB, nullptr, rechargeStyles);
    }
    return true;
}

void TControleurDossier::ChangeVue(bool source)
{
    TGestionnaireFenetrePerso* g = gestionnaire_.get();
    // The question comes last in the chain, so it is asked only when there is a QRB to show again.
    // Cancelling it leaves the present view.
    if (!g || g->CheminQRB.empty() || !ConfirmeEnregistrement())
        return;
    // Set before the load, which is what brings the file up in the newly chosen view.
    g->ModeSource = source;
    g->ChargeQRB(g->CheminQRB, nullptr, false);
}

void TControleurDossier::LanceEditeurExterne(const std::string& selectionne)
{
    TGestionnaireFenetrePerso* g = gestionnaire_.get();
    if (!g)
        return;
    if (EditeurExterne.empty()) {
        Information(txf::AucunEditeur);
        return;
    }
    if (!plat::Existe(EditeurExterne))
        Information(AvecChemin(txf::EditeurNonTrouve, EditeurExterne));
    // The open QRB takes precedence; the selected file is used only when none is open.
    const std::string fichier = g->CheminQRB.empty() ? selectionne : g->CheminQRB;
    if (fichier.empty()) {
        Information(txf::AucunFichierQRB);
        return;
    }
    // The file is one word of the command line, whatever it holds; no shell reads it.
    TExecuteur().Execute(LigneCommandeEditeur(EditeurExterne, plat::CheminNatif(fichier)), 1, false);
}

// ---- Recent files ----

void TControleurDossier::AjouteFichierRecent(const std::string& chemin) const
{
    // The pointer is not tested here: callers must have an open dossier, as they do after a
    // successful load or save.
    TGestionnaireFenetrePerso& g = *gestionnaire_;
    Recents(g.DonneNomDossier()).Ajoute(chemin, g.DonneRepDossier());
}

std::vector<std::string> TControleurDossier::FichiersRecents() const
{
    if (!gestionnaire_)
        return {};
    return Recents(nomDossierCourant_).ChargeListe();
}

TControleurDossier::TFichierRecent TControleurDossier::FichierRecent(const std::string& ligne) const
{
    // The stored line is resolved against the open dossier's folder for the path, and shortened
    // for display.
    return {CheminFichierRecent(RepDossier(), ligne), NomFichierRecent(ligne)};
}

std::optional<TControleurDossier::TFichierRecent> TControleurDossier::DernierFichier() const
{
    const std::string dernier = Recents(nomDossierCourant_).DonneDernierFichier();
    if (dernier.empty())
        return std::nullopt;
    TFichierRecent f = FichierRecent(dernier);
    // A last file that has since been moved or deleted is treated like having none.
    if (!plat::Existe(f.chemin))
        return std::nullopt;
    return f;
}

} // namespace shell
