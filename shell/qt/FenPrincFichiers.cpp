// The main window's QRB file commands (open, new from a model, save, save as, delete, reload,
// external editor, form and source views) and the source memo with its find dialogs.
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "shell/CommandesFichiers.h"
#include "shell/FichiersRecents.h"
#include "shell/TextesFichiers.h"
#include "shell/qt/FenChoixNouveauQRB.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/FenRechercheSource.h"
#include "shell/qt/SondeConnexionLocale.h"

namespace tx = textes::fichiers;

// Builds the source editor and its two search dialogs. Meant to run once, since another call would
// add a second editor to the panel and overwrite the member pointers.
void TFenPrinc::ConstruitSource()
{
    // The cast gives null when the panel has no layout yet; only then is one created, without
    // margins so that the editor fills the panel.
    auto* disposition = qobject_cast<QVBoxLayout*>(PanneauSource->layout());
    if (!disposition) {
        disposition = new QVBoxLayout(PanneauSource);
        disposition->setContentsMargins(0, 0, 0, 0);
    }
    MemoSource = new QsciScintilla(PanneauSource);
    MemoSource->setObjectName(QStringLiteral("MemoSource"));
    // With UTF-8 text, Scintilla positions count UTF-8 bytes, which is what the search dialogs
    // rely on when they pass a UTF-8 pattern with its byte length.
    MemoSource->setUtf8(true);
    MemoSource->setEolMode(QsciScintilla::EolUnix);
    MemoSource->setWrapMode(QsciScintilla::WrapNone);
    // setLexer does not take ownership, so the editor is made the lexer's parent and destroys it
    // along with itself.
    auto* coloration = new QsciLexerHTML(MemoSource);
    coloration->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MemoSource->setLexer(coloration);
    disposition->addWidget(MemoSource);
    connect(MemoSource, &QsciScintilla::textChanged, this, &TFenPrinc::MemoSourceChange);

    // Both dialogs work on the same editor; the flag adds the replace controls. They are built
    // once and then only shown or hidden, so the text typed in them and their options survive
    // between uses.
    AdvMemoFindDialog = new TFenRechercheSource(MemoSource, false, this);
    AdvMemoFindDialog->setObjectName(QStringLiteral("AdvMemoFindDialog"));
    AdvMemoFindReplaceDialog = new TFenRechercheSource(MemoSource, true, this);
    AdvMemoFindReplaceDialog->setObjectName(QStringLiteral("AdvMemoFindReplaceDialog"));
}

// Hides the dialogs without destroying them, so the two search commands can show them again.
void TFenPrinc::FermeRechercheSource()
{
    for (TFenRechercheSource* d : {AdvMemoFindDialog, AdvMemoFindReplaceDialog})
        if (d)
            d->hide();
}

void TFenPrinc::OuvreFichierSelectionne()
{
    if (!controleur_.Gestionnaire())
        return;
    std::string nomNoeud;
    const std::string chemin = DonneFichierSelectionne(&nomNoeud);
    if (chemin.empty()) {
        plat::Messages().Information(tx::TitreInformation, tx::PositionnerSurFichier);
        return;
    }
    OuvreQRB(chemin, nomNoeud);
}

// Any outcome other than Ouvert leaves the status line, the scroll position and the recent files
// list as they were.
void TFenPrinc::OuvreQRB(const std::string& chemin, const std::string& nomAffiche)
{
    if (controleur_.OuvreQRB(chemin) != shell::TControleurDossier::Ouverture::Ouvert)
        return;
    LigneEtatNomTrt->setText(plat::VersQString(nomAffiche));
    Container->verticalScrollBar()->setValue(0);
    ChargeListeFichiersRecents();
    if (controleur_.FicheOuverte()) {
        // The scroll position is reset again after the focus moves, so the form is shown from its
        // top whatever scrolling the focus change causes.
        PourMouseWheel->setFocus();
        Container->verticalScrollBar()->setValue(0);
    }
}

// A chain of steps, each of which ends the command if it fails or is cancelled: settle unsaved
// edits, choose a kind, create the file from a model, then open it.
void TFenPrinc::NouveauQRB()
{
    if (!ConfirmeEnregistrement())
        return;
    if (!Sonde)
        return;
    Sonde->Execute();
    int code = 0;
    {
        // The dialog writes the choice into code through a reference. The enclosing block destroys
        // it before the model dialog can appear.
        TFenChoixNouveauQRB choix(this, code);
        if (choix.exec() != plat::TDialogueBase::ResultatOk)
            return;
    }
    std::string chemin;
    if (!CreeQRBDepuisModele(std::string(shell::GenreModeleNouveauQRB(code)), chemin))
        return;
    if (controleur_.OuvreNouveauQRB(chemin) != shell::TControleurDossier::Ouverture::Ouvert)
        return;
    const std::string nom = shell::NomFichierRecent(chemin);
    LigneEtatNomTrt->setText(plat::VersQString(nom));
    // The tree was refilled during the creation, so the new file can already have its node here;
    // if none is found, the current selection stays.
    if (QTreeWidgetItem* noeud = ChercheNoeud(nom))
        TWFichiers->setCurrentItem(noeud);
    ChargeListeFichiersRecents();
}

// Returns true only once the file is created, with its path in chemin. With no model for the kind
// it gives up silently, with one it uses that model without asking, and with three, for example,
// it lets the user pick.
bool TFenPrinc::CreeQRBDepuisModele(const std::string& genre, std::string& chemin, const std::string& option)
{
    const std::vector<std::string> modeles = controleur_.ModelesQRB(genre);
    if (modeles.empty())
        return false;
    std::string modele;
    if (modeles.size() == 1) {
        modele = modeles.front();
    } else {
        TFenChoixTypeTrtCentral choix(this, modele, modeles);
        // OK with nothing picked leaves modele empty and counts as a cancellation.
        if (choix.exec() != plat::TDialogueBase::ResultatOk || modele.empty())
            return false;
    }
    if (!controleur_.CreeQRBDepuisModele(modele, option, chemin))
        return false;
    if (controleur_.Gestionnaire())
        RemplitArbreFichiers(controleur_.RepDossier());
    return true;
}

void TFenPrinc::menuEnregistrerClick()
{
    controleur_.Enregistre();
}

void TFenPrinc::EnregistrersousClick()
{
    // An empty result means that there is nothing to save under another name, and the file dialog
    // is not shown.
    const std::optional<shell::TControleurDossier::TEmplacement> ancien = controleur_.EmplacementEnregistrerSous();
    if (!ancien)
        return;
    plat::DemandeFichier demande;
    demande.genre = plat::GenreDialogueFichier::Enregistrer;
    demande.fenetre = this;
    demande.nom = "DlgNouveauFichierQRB";
    demande.repertoire = ancien->dossier;
    demande.fichier = ancien->nom;
    demande.filtres = {std::string(tx::FiltreQRB)};
    // The name is normalised after the dialog: the replace question comes then.
    demande.confirmeRemplacement = false;
    // A cancelled dialog becomes an empty name that is still passed to EnregistreSous, so the
    // controller decides that outcome as well.
    const std::string choisi = plat::ChoisitFichier(demande).value_or(std::string());
    using E = shell::TControleurDossier::TEnregistrementSous;
    const E r = controleur_.EnregistreSous(choisi);
    // The two states part here: EchecCopie changes the name in the status line and stops, while
    // Copie goes on to the tree and the recent files.
    if (r.etat == E::EchecCopie || r.etat == E::Copie)
        LigneEtatNomTrt->setText(plat::VersQString(r.nom));
    if (r.etat != E::Copie)
        return;
    // The tree is refilled before the search, because the node of a newly written file does not
    // exist until then.
    RemplitArbreFichiers(controleur_.RepDossier());
    if (QTreeWidgetItem* noeud = ChercheNoeud(r.nom))
        TWFichiers->setCurrentItem(noeud);
    ChargeListeFichiersRecents();
}

// When the controller reports false, because of a refusal or a failure, the tree and the status
// line stay untouched.
void TFenPrinc::SupprimeQRB(const std::string& chemin)
{
    if (!controleur_.SupprimeQRB(chemin))
        return;
    if (controleur_.Gestionnaire())
        RemplitArbreFichiers(controleur_.RepDossier());
    LigneEtatNomTrt->clear();
}

void TFenPrinc::spbSupprimerClick()
{
    // Deletes the document the controller holds, not the file selected in the tree; an empty path
    // means there is none.
    if (const std::string chemin = controleur_.CheminQRB(); !chemin.empty())
        SupprimeQRB(chemin);
}

void TFenPrinc::RechargeQRB(bool rechargeStyles)
{
    if (controleur_.RechargeQRB(rechargeStyles))
        RemplitArbreFichiers(controleur_.RepDossier());
}

void TFenPrinc::btnRefreshQRBClick()
{
    RechargeQRB(false);
}

void TFenPrinc::btnEditeurExterneClick()
{
    // Unlike the delete command, this one works on the file selected in the tree, which may differ
    // from the open document.
    controleur_.LanceEditeurExterne(DonneFichierSelectionne());
}

void TFenPrinc::spbVoirSourceClick()
{
    controleur_.ChangeVue(true);
}

void TFenPrinc::spbVoirFicheClick()
{
    controleur_.ChangeVue(false);
}

void TFenPrinc::spbChercheClick()
{
    if (!AdvMemoFindDialog)
        return;
    // show() changes nothing if the dialog is already visible, perhaps behind the main window;
    // raise() and activateWindow() bring it forward and give it the keyboard.
    AdvMemoFindDialog->show();
    AdvMemoFindDialog->raise();
    AdvMemoFindDialog->activateWindow();
}

void TFenPrinc::spbChercheRemplaceClick()
{
    if (!AdvMemoFindReplaceDialog)
        return;
    AdvMemoFindReplaceDialog->show();
    AdvMemoFindReplaceDialog->raise();
    AdvMemoFindReplaceDialog->activateWindow();
}
