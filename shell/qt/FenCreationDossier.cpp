/*
 * Collects the names for a new dossier, runs the creation and shows its progress in a journal.
 * btnOKClick copies the controls into a request and gives it to TCreationDossier, which reports
 * each line back through AjouteJournal. Since the journal processes pending events in the middle
 * of a run, enCours_ guards against a second one. The context class at the top answers from the
 * global open dossier and database manager, with neutral values when these are null.
 */
#include "shell/qt/FenCreationDossier.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Pompe.h"
#include "platform/qt/ListesQuadrillees.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesCreation.h"

namespace tx = textes::creation;

namespace {

// Runs a handler when the watched control loses the keyboard focus.
class SortieControle : public QObject {
public:
    SortieControle(QObject* parent, std::function<void()> traitement)
        : QObject(parent), traitement_(std::move(traitement))
    {
    }

protected:
    // The handler runs before the control treats its own focus loss. The event is then passed on,
    // not swallowed, so the control still updates itself.
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            traitement_();
        return QObject::eventFilter(objet, e);
    }

private:
    std::function<void()> traitement_;
};

using plat::Q;
std::string Texte(const QLineEdit* edit) { return plat::DepuisQString(edit->text()); }

} // namespace

// Gives an empty text when no dossier is open, as NomDossierCourant does.
std::string TContexteCreationDossierOuvert::RepBase() const
{
    return DossierOuvert ? shell::SansSeparateurFinal(DossierOuvert->DonneRepBase()) : std::string();
}

std::string TContexteCreationDossierOuvert::NomDossierCourant() const
{
    return DossierOuvert ? DossierOuvert->DonneNomDossier() : std::string();
}

// The first site with a key name and the local flag wins; null sites and sites without a key are
// skipped. A matching site with an empty URL still returns a value, which differs from no site at
// all.
std::optional<std::string> TContexteCreationDossierOuvert::UrlSiteLocal() const
{
    if (GestionnaireBDD)
        for (const auto& site : GestionnaireBDD->Sites)
            if (site && !site->NomCle.empty() && site->ConnexionLocaleParametrage)
                return site->UrlSite;
    return std::nullopt;
}

void TContexteCreationDossierOuvert::SauveStructure()
{
    if (GestionnaireBDD)
        GestionnaireBDD->SauveStructure(std::string());
}

// False also when there is no database manager.
bool TContexteCreationDossierOuvert::StructureSauveeALOuverture() const
{
    return GestionnaireBDD && GestionnaireBDD->StructureSauveeAuChargement();
}

void TContexteCreationDossierOuvert::TransfereDonnees(const std::string&, const std::string&, const std::string&) {}

TFenCreationDossier::TFenCreationDossier(QWidget* proprietaire, shell::TContexteCreationDossier& contexte)
    : TDialogueBase(proprietaire), contexte_(contexte)
{
    setWindowTitle(Q(tx::TitreFenetre));
    edtNomNouveauDossier = new QLineEdit(this);
    edtNomNouveauDossier->setObjectName("edtNomNouveauDossier");
    edtRepNouveauDossier = new QLineEdit(this);
    edtRepNouveauDossier->setObjectName("edtRepNouveauDossier");
    edtNomBDD = new QLineEdit(this);
    edtNomBDD->setObjectName("edtNomBDD");
    edtUrlLocale = new QLineEdit(this);
    edtUrlLocale->setObjectName("edtUrlLocale");
    edtUrlLocale->setMinimumWidth(320);

    auto* grpType = new QGroupBox(Q(tx::TitreType), this);
    rbVierge = new QRadioButton(Q(tx::TypeVierge), grpType);
    rbVierge->setObjectName("rbVierge");
    rbCopie = new QRadioButton(Q(tx::TypeCopie), grpType);
    rbCopie->setObjectName("rbCopie");
    auto* groupe = new QButtonGroup(this);
    // The ids match TypeCreation: 0 for blank, 1 for a copy.
    groupe->addButton(rbVierge, 0);
    groupe->addButton(rbCopie, 1);
    rbVierge->setChecked(true);
    auto* boiteType = new QVBoxLayout(grpType);
    boiteType->addWidget(rbVierge);
    boiteType->addWidget(rbCopie);

    lblDossiersModeles = new QLabel(Q(tx::LibelleModeles), this);
    lblDossiersModeles->setObjectName("lblDossiersModeles");
    lstDossiersModeles = new QListWidget(this);
    lstDossiersModeles->setObjectName("lstDossiersModeles");
    lstDossiersModeles->setSortingEnabled(true);
    lstListeEvts = new QListWidget(this);
    lstListeEvts->setObjectName("lstListeEvts");
    lstListeEvts->setMinimumHeight(180);
    plat::PrepareJournal(lstListeEvts);
    btnOK = new QPushButton(Q(tx::Executer), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q(tx::Fermer), this);
    btnAnnuler->setObjectName("btnAnnuler");
    // Return in an edit does not run the creation.
    for (QPushButton* b : {btnOK, btnAnnuler}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(Q(tx::LibelleNom), this), 0, 0);
    grille->addWidget(edtNomNouveauDossier, 0, 1, 1, 2);
    grille->addWidget(new QLabel(Q(tx::LibelleRepertoire), this), 1, 0);
    grille->addWidget(new QLabel(Q(tx::SuffixeRepertoire), this), 1, 1);
    grille->addWidget(edtRepNouveauDossier, 1, 2);
    grille->addWidget(new QLabel(Q(tx::LibelleNomBDD), this), 2, 0);
    grille->addWidget(edtNomBDD, 2, 1, 1, 2);
    grille->addWidget(new QLabel(Q(tx::LibelleUrl), this), 3, 0);
    grille->addWidget(edtUrlLocale, 3, 1, 1, 2);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grille);
    principal->addWidget(grpType);
    principal->addWidget(lblDossiersModeles);
    principal->addWidget(lstDossiersModeles);
    principal->addWidget(new QLabel(Q(tx::LibelleJournal), this));
    principal->addWidget(lstListeEvts, 1);
    principal->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    connect(groupe, &QButtonGroup::idClicked, this, [this](int) { grpTypeClick(); });
    // A successful run leaves the button disabled, and editing the name is what enables it again.
    // During a run enCours_ keeps it disabled even if the name changes.
    connect(edtNomNouveauDossier, &QLineEdit::textChanged, this, [this] { btnOK->setEnabled(!enCours_); });
    // The filter is kept in sortieNom_ because the destructor has to remove it.
    sortieNom_ = new SortieControle(this, [this] { edtNomNouveauDossierExit(); });
    edtNomNouveauDossier->installEventFilter(sortieNom_);
    connect(btnOK, &QPushButton::clicked, this, &TFenCreationDossier::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenCreationDossier::reject);

    plat::TChargementDialogue chargement(*this);
    NomDossierSelectionne = contexte_.NomDossierCourant();
    RemplitListeDossiers();
    // Filling the list selected its first row; this moves the selection to the current dossier, or
    // clears it if that name is not listed.
    SelectionneDossier(NomDossierSelectionne);
    // No local site and a local site without URL both arrive here as an empty text.
    edtUrlLocale->setText(Q(shell::UrlLocaleProposee(contexte_.RepBase(), contexte_.UrlSiteLocal().value_or(""))));
    // Setting a radio button from code does not emit idClicked, so the model list is hidden by
    // hand to match the initial blank type.
    grpTypeClick();
}

// The focus leaves the name field while the widgets are destroyed: no proposal then.
TFenCreationDossier::~TFenCreationDossier() { edtNomNouveauDossier->removeEventFilter(sortieNom_); }

void TFenCreationDossier::AjouteJournal(const std::string& texte)
{
    QListWidgetItem* item = plat::AjouteLigneJournal(lstListeEvts, Q(texte));
    // The original bytes are stored beside the displayed text, so LignesJournal returns exactly
    // what was passed in, with no conversion back from QString.
    item->setData(Qt::UserRole, QByteArray::fromStdString(texte));
    // Events run inside this call, so handlers of this window can be entered while a creation is
    // still under way.
    plat::TraiteMessagesEnAttente();
}

std::vector<std::string> TFenCreationDossier::LignesJournal() const
{
    std::vector<std::string> lignes;
    for (int i = 0; i < lstListeEvts->count(); ++i)
        lignes.push_back(lstListeEvts->item(i)->data(Qt::UserRole).toByteArray().toStdString());
    return lignes;
}

void TFenCreationDossier::RemplitListeDossiers()
{
    lstDossiersModeles->clear();
    for (const std::string& entree : contexte_.ListeDossiers()) {
        // Keeps what precedes the first ";": "Demo;x" gives "Demo". Without a ";", find returns
        // npos and the whole entry is kept.
        const std::string nom = entree.substr(0, entree.find(';'));
        auto* item = new QListWidgetItem(Q(nom));
        // This copy of the name is what SelectionneDossier and DossierModeleSelectionne read, not
        // the displayed text. It is set before the item joins the list, which then owns it.
        item->setData(Qt::UserRole, QByteArray::fromStdString(nom));
        lstDossiersModeles->addItem(item);
    }
    if (lstDossiersModeles->count() > 0)
        lstDossiersModeles->setCurrentRow(0);
}

void TFenCreationDossier::SelectionneDossier(const std::string& nom)
{
    for (int i = 0; i < lstDossiersModeles->count(); ++i)
        if (lstDossiersModeles->item(i)->data(Qt::UserRole).toByteArray().toStdString() == nom) {
            lstDossiersModeles->setCurrentRow(i);
            return;
        }
    // With no match the selection is cleared; otherwise the row chosen earlier would stay and be
    // taken as the model.
    lstDossiersModeles->setCurrentRow(-1);
}

// Returns an empty text when nothing is selected, since a current item can be unselected.
std::string TFenCreationDossier::DossierModeleSelectionne() const
{
    const QListWidgetItem* item = lstDossiersModeles->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toByteArray().toStdString() : std::string();
}

int TFenCreationDossier::TypeCreation() const { return rbCopie->isChecked() ? 1 : 0; }

void TFenCreationDossier::grpTypeClick()
{
    const bool copie = TypeCreation() == 1;
    lstDossiersModeles->setVisible(copie);
    lblDossiersModeles->setVisible(copie);
}

// Both texts go to ProposeNoms by reference, but only a field still empty receives its proposal.
// With folder "" and database "b1", the folder alone is filled and "b1" stays.
void TFenCreationDossier::edtNomNouveauDossierExit()
{
    std::string repertoire = Texte(edtRepNouveauDossier);
    std::string nomBDD = Texte(edtNomBDD);
    shell::ProposeNoms(Texte(edtNomNouveauDossier), repertoire, nomBDD);
    if (edtRepNouveauDossier->text().isEmpty())
        edtRepNouveauDossier->setText(Q(repertoire));
    if (edtNomBDD->text().isEmpty())
        edtNomBDD->setText(Q(nomBDD));
}

void TFenCreationDossier::btnOKClick()
{
    if (enCours_)
        return;
    // The request is a copy taken before the run, so edits made while events are processed do not
    // alter the creation in progress.
    shell::TDemandeCreationDossier demande;
    demande.nom = Texte(edtNomNouveauDossier);
    demande.repertoire = Texte(edtRepNouveauDossier);
    demande.nomBDD = Texte(edtNomBDD);
    demande.urlLocale = Texte(edtUrlLocale);
    demande.copie = TypeCreation() == 1;
    // Filled for a blank creation too, as a hidden list keeps its selection; the copie field tells
    // the two cases apart.
    demande.dossierModele = DossierModeleSelectionne();

    // The journal lets events run: a second press must not start a second run meanwhile.
    enCours_ = true;
    btnOK->setEnabled(false);
    shell::TCreationDossier creation(contexte_, [this](const std::string& ligne) { AjouteJournal(ligne); });
    const bool cree = creation.Execute(demande);
    enCours_ = false;
    if (!cree) {
        // After a failure the same names can be tried again at once, and the dossier list is left
        // as it was.
        btnOK->setEnabled(true);
        return;
    }
    // The list is reread so that it can include the new dossier, which becomes the selected one
    // and thus the model offered for a next copy.
    NomDossierSelectionne = demande.nom;
    RemplitListeDossiers();
    SelectionneDossier(NomDossierSelectionne);
}
