// The main window's QRB file commands (open, new from a model, save, save as, delete, reload,
// external editor, form and source views) and the source memo with its find dialogs.
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Chaines.h"
#include "base/Executeur.h"
#include "base/ListeStrings.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "models/ScriptModele.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/CommandesFichiers.h"
#include "shell/FichiersRecents.h"
#include "shell/TextesFichiers.h"
#include "shell/TextesShell.h"
#include "shell/qt/FenChoixNouveauQRB.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/FenRechercheSource.h"
#include "shell/qt/SondeConnexionLocale.h"

namespace tx = textes::fichiers;

namespace {

void Information(std::string_view texte)
{
    plat::Messages().Information(tx::TitreInformation, texte);
}

std::string AvecChemin(std::string_view modele, std::string_view chemin)
{
    return RemplaceTout(modele, "%s", chemin);
}

// The file name of a path, with its extension.
std::string NomFichier(const std::string& chemin)
{
    const size_t p = chemin.find_last_of("\\/");
    return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

// The folder of a path, without its final separator.
std::string Repertoire(const std::string& chemin)
{
    const size_t p = chemin.find_last_of("\\/");
    return p == std::string::npos ? std::string() : chemin.substr(0, p);
}

// Makes the file the dossier's most recent one.
void AjouteFichierRecent(TGestionnaireFenetrePerso& g, const std::string& chemin)
{
    shell::TGestionnaireFichiersRecents(textes::shell::NomFichierParametres, g.DonneNomDossier())
        .Ajoute(chemin, g.DonneRepDossier());
}

} // namespace

void TFenPrinc::ConstruitSource()
{
    auto* disposition = qobject_cast<QVBoxLayout*>(PanneauSource->layout());
    if (!disposition) {
        disposition = new QVBoxLayout(PanneauSource);
        disposition->setContentsMargins(0, 0, 0, 0);
    }
    MemoSource = new QsciScintilla(PanneauSource);
    MemoSource->setObjectName(QStringLiteral("MemoSource"));
    MemoSource->setUtf8(true);
    MemoSource->setEolMode(QsciScintilla::EolUnix);
    MemoSource->setWrapMode(QsciScintilla::WrapNone);
    auto* coloration = new QsciLexerHTML(MemoSource);
    coloration->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MemoSource->setLexer(coloration);
    disposition->addWidget(MemoSource);
    connect(MemoSource, &QsciScintilla::textChanged, this, &TFenPrinc::MemoSourceChange);

    AdvMemoFindDialog = new TFenRechercheSource(MemoSource, false, this);
    AdvMemoFindDialog->setObjectName(QStringLiteral("AdvMemoFindDialog"));
    AdvMemoFindReplaceDialog = new TFenRechercheSource(MemoSource, true, this);
    AdvMemoFindReplaceDialog->setObjectName(QStringLiteral("AdvMemoFindReplaceDialog"));

    DlgNouveauFichierQRB = new QFileDialog(this);
    DlgNouveauFichierQRB->setObjectName(QStringLiteral("DlgNouveauFichierQRB"));
    DlgNouveauFichierQRB->setAcceptMode(QFileDialog::AcceptSave);
    DlgNouveauFichierQRB->setFileMode(QFileDialog::AnyFile);
    DlgNouveauFichierQRB->setNameFilter(plat::VersQString(tx::FiltreQRB));
    // The name is normalised after the dialog: the replace question comes then.
    DlgNouveauFichierQRB->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
}

void TFenPrinc::FermeRechercheSource()
{
    for (TFenRechercheSource* d : {AdvMemoFindDialog, AdvMemoFindReplaceDialog})
        if (d)
            d->hide();
}

void TFenPrinc::OuvreFichierSelectionne()
{
    if (!Gestionnaire)
        return;
    std::string nomNoeud;
    const std::string chemin = DonneFichierSelectionne(&nomNoeud);
    if (chemin.empty()) {
        Information(tx::PositionnerSurFichier);
        return;
    }
    OuvreQRB(chemin, nomNoeud);
}

void TFenPrinc::OuvreQRB(const std::string& chemin, const std::string& nomAffiche)
{
    if (!ConfirmeEnregistrement())
        return;
    TGestionnaireFenetrePerso* g = Gestionnaire.get();
    if (!g)
        return;
    g->CheminQRB = chemin;
    if (!g->ChargeQRB(chemin, nullptr, false)) {
        Information(AvecChemin(tx::FichierIntrouvable, chemin));
        return;
    }
    LigneEtatNomTrt->setText(plat::VersQString(nomAffiche));
    Container->verticalScrollBar()->setValue(0);
    AjouteFichierRecent(*g, chemin);
    ChargeListeFichiersRecents();
    if (g->DonneTypeQRB() == 100 && !g->ModeSource) {
        PourMouseWheel->setFocus();
        Container->verticalScrollBar()->setValue(0);
    }
}

void TFenPrinc::NouveauQRB()
{
    if (!ConfirmeEnregistrement())
        return;
    if (!Sonde)
        return;
    Sonde->Execute();
    int code = 0;
    {
        TFenChoixNouveauQRB choix(this, code);
        if (choix.exec() != plat::TDialogueBase::ResultatOk)
            return;
    }
    std::string chemin;
    if (!CreeQRBDepuisModele(std::string(shell::GenreModeleNouveauQRB(code)), chemin))
        return;
    TGestionnaireFenetrePerso* g = Gestionnaire.get();
    if (!g)
        return;
    g->CheminQRB = chemin;
    if (!g->ChargeQRB(chemin, nullptr, false)) {
        Information(AvecChemin(tx::FichierIntrouvable, chemin));
        return;
    }
    const std::string nom = NomFichier(chemin);
    LigneEtatNomTrt->setText(plat::VersQString(nom));
    if (QTreeWidgetItem* noeud = ChercheNoeud(nom))
        TWFichiers->setCurrentItem(noeud);
    // In the source view the document was not read: the file the model wrote stays as it is.
    if (StructureQRBCourante && !g->ModeSource)
        StructureQRBCourante->EnregistreFichier();
    AjouteFichierRecent(*g, chemin);
    ChargeListeFichiersRecents();
}

bool TFenPrinc::CreeQRBDepuisModele(const std::string& genre, std::string& chemin, const std::string& option)
{
    TListeStrings liste;
    shell::ListeModelesQRBComplets(liste, genre);
    std::vector<std::string> modeles;
    for (int i = 0; i < liste.DonneNombre(); ++i)
        modeles.push_back(*liste.DonneChaine(i));
    if (modeles.empty()) {
        Information(tx::AucunModele);
        return false;
    }
    std::string modele;
    if (modeles.size() == 1) {
        modele = modeles.front();
    } else {
        TFenChoixTypeTrtCentral choix(this, modele, modeles);
        if (choix.exec() != plat::TDialogueBase::ResultatOk || modele.empty())
            return false;
    }
    TAppelScriptModele appel;
    appel.Modele = modele;
    appel.EtapeNouveauFichier = true;
    appel.Mode = 1;
    appel.Exclusion = option;
    std::string ecrit;
    if (!ExecuteScriptModele(&ecrit, appel))
        return false;
    chemin = ecrit;
    if (TGestionnaireFenetrePerso* g = Gestionnaire.get())
        RemplitArbreFichiers(g->DonneRepDossier());
    return true;
}

void TFenPrinc::menuEnregistrerClick()
{
    if (TGestionnaireFenetrePerso* g = Gestionnaire.get())
        g->EnregistreQRB();
}

void TFenPrinc::EnregistrersousClick()
{
    TGestionnaireFenetrePerso* g = Gestionnaire.get();
    if (!g || g->CheminQRB.empty()) {
        Information(tx::SelectionnerTraitement);
        return;
    }
    const std::string ancien = g->CheminQRB;
    std::string choisi;
    if (ChoixEnregistrerSous) {
        choisi = ChoixEnregistrerSous(Repertoire(ancien), NomFichier(ancien));
    } else {
        DlgNouveauFichierQRB->setDirectory(QString::fromStdString(plat::CheminSysteme(Repertoire(ancien))));
        DlgNouveauFichierQRB->selectFile(plat::VersQString(NomFichier(ancien)));
        if (DlgNouveauFichierQRB->exec() == QDialog::Accepted && !DlgNouveauFichierQRB->selectedFiles().isEmpty())
            choisi = plat::DepuisQString(DlgNouveauFichierQRB->selectedFiles().front());
    }
    if (choisi.empty())
        return;
    const std::string nouveau = shell::CheminEnregistrerSous(choisi);
    if (shell::MemeCheminSansCasse(nouveau, ancien)) {
        g->EnregistreQRB();
        return;
    }
    // Another file of that name is replaced only when the user agrees.
    if (plat::Existe(nouveau) && !plat::Messages().Question(tx::TitreConfirmation, AvecChemin(tx::RemplacerFichier, nouveau)))
        return;

    TStructureQRB* document = StructureQRBCourante;
    if (document && shell::EstPageEditeurTraitement(document->DonneTypePage())) {
        if (g->ModeSource) {
            g->ModeSource = false;
            g->ChargeQRB(ancien, nullptr, false);
            document = StructureQRBCourante;
        }
        if (document)
            shell::RetireNomClesTraitements(*document);
    }
    g->CheminQRB = nouveau;
    if (document)
        document->NomFichier = nouveau;
    const std::string nom = NomFichier(nouveau);
    LigneEtatNomTrt->setText(plat::VersQString(nom));
    if (!g->EnregistreQRB()) {
        // Reported by the save; the copy is still to be written.
        g->MarqueModifie(true);
        return;
    }
    RemplitArbreFichiers(g->DonneRepDossier());
    if (QTreeWidgetItem* noeud = ChercheNoeud(nom))
        TWFichiers->setCurrentItem(noeud);
    AjouteFichierRecent(*g, nouveau);
    ChargeListeFichiersRecents();
}

void TFenPrinc::SupprimeQRB(const std::string& cheminDonne)
{
    // A copy: the caller may pass the manager's own path, which the closing empties.
    const std::string chemin = cheminDonne;
    if (!plat::Messages().Question(tx::TitreConfirmation, AvecChemin(tx::SupprimerFichier, chemin)))
        return;
    TGestionnaireFenetrePerso* g = Gestionnaire.get();
    if (g && chemin == g->CheminQRB) {
        g->FermeQRB();
        g->CheminQRB.clear();
    }
    if (!plat::SupprimeFichier(chemin))
        plat::Messages().Erreur(tx::TitreInformation, AvecChemin(tx::SuppressionImpossible, chemin));
    if (g)
        RemplitArbreFichiers(g->DonneRepDossier());
    LigneEtatNomTrt->clear();
}

void TFenPrinc::spbSupprimerClick()
{
    if (TGestionnaireFenetrePerso* g = Gestionnaire.get(); g && !g->CheminQRB.empty())
        SupprimeQRB(g->CheminQRB);
}

void TFenPrinc::RechargeQRB(bool rechargeStyles)
{
    TGestionnaireFenetrePerso* g = Gestionnaire.get();
    if (!g)
        return;
    if (!g->CheminQRB.empty()) {
        if (!ConfirmeEnregistrement())
            return;
        g->ChargeQRB(g->CheminQRB, nullptr, rechargeStyles);
    }
    RemplitArbreFichiers(g->DonneRepDossier());
}

void TFenPrinc::btnRefreshQRBClick()
{
    RechargeQRB(false);
}

void TFenPrinc::btnEditeurExterneClick()
{
    TGestionnaireFenetrePerso* g = Gestionnaire.get();
    if (!g)
        return;
    if (EditeurExterne.empty()) {
        Information(tx::AucunEditeur);
        return;
    }
    if (!plat::Existe(EditeurExterne))
        Information(AvecChemin(tx::EditeurNonTrouve, EditeurExterne));
    std::string fichier = g->CheminQRB;
    if (fichier.empty())
        fichier = DonneFichierSelectionne();
    if (fichier.empty()) {
        Information(tx::AucunFichierQRB);
        return;
    }
    // The file is one word of the command line, whatever it holds; no shell reads it.
    TExecuteur().Execute(shell::LigneCommandeEditeur(EditeurExterne, plat::CheminNatif(fichier)), 1, false);
}

namespace {

// Reloads the open QRB as source text or as design windows, after the save prompt.
void ChangeVue(TFenPrinc& fenetre, bool source)
{
    TGestionnaireFenetrePerso* g = fenetre.Gestionnaire.get();
    if (!g || g->CheminQRB.empty() || !fenetre.ConfirmeEnregistrement())
        return;
    g->ModeSource = source;
    g->ChargeQRB(g->CheminQRB, nullptr, false);
}

} // namespace

void TFenPrinc::spbVoirSourceClick()
{
    ChangeVue(*this, true);
}

void TFenPrinc::spbVoirFicheClick()
{
    ChangeVue(*this, false);
}

void TFenPrinc::spbChercheClick()
{
    if (!AdvMemoFindDialog)
        return;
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
