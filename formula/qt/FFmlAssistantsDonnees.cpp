/*
 * Fills the choice lists of the table wizards and decides which zones the formula editor sees for
 * each argument. Constructors pass a wizard model to TFenFmlAssistantTable, then load their lists
 * from StructureQRBCourante, GestionnaireBDD or the zones handed in by the opening editor. When a
 * control changes, ControleModifie refills the lists that depend on it; when an argument is
 * opened, OuvreArgument first points ZonesEcran, ZonesBDD and ZonesAscii at the right lists,
 * mostly before handing over to the base class. Those pointers own nothing, so lists built here
 * are kept in members. Signals are blocked around most refills of lists that other lists depend
 * on.
 */
#include "formula/qt/FFmlAssistantsDonnees.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/AssistantsDonnees.h"
#include "formula/qt/FDlgFml.h"
#include "formula/TextesDialogues.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

namespace {

// Fills a list of the window (its model keeps it sorted) and chooses the first item.
void Remplit(TFenFmlAssistantTable& fenetre, std::string_view nom, const std::vector<std::string>& elements,
             bool choisitPremier = true)
{
    // The cast is unchecked, so the name must be that of a combo box. An unknown name that gives
    // null is skipped without a message.
    auto* liste = static_cast<QComboBox*>(fenetre.Controle(nom));
    if (!liste)
        return;
    QStringList textes;
    for (const std::string& e : elements)
        textes << plat::VersQString(e);
    liste->clear();
    liste->addItems(textes);
    // Sorting breaks the link between an item's position and its place in the input. A caller that
    // needs item i to stand for entry i must fill its list itself, as TFenFmlLignesContexte does.
    liste->model()->sort(0);
    // Qt selects the first item by itself when items are added to an empty list that is not
    // editable, so the -1 must be set explicitly to leave nothing chosen.
    liste->setCurrentIndex(choisitPremier && liste->count() ? 0 : -1);
}

// Collects column 0 of every row in row order. A null list gives an empty result, and rows without
// a first cell are skipped, so positions here may not match row numbers.
std::vector<std::string> PremieresCellules(const TListeTabStrings* zones)
{
    std::vector<std::string> cellules;
    if (zones)
        for (int i = 0; i < zones->DonneNombre(); ++i)
            if (const std::string* c = zones->DonneCellule(i, 0))
                cellules.push_back(*c);
    return cellules;
}

} // namespace

// The model is dereferenced directly, so the name passed to ModeleAssistant must be one that it
// knows; the same holds for the other wizards built this way.
TFenFmlZoneModifieeOk::TFenFmlZoneModifieeOk(QWidget* proprietaire, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#ZoneModifieeOk["))
{
    Remplit(*this, "cboZoneATester", ZonesModifiables(StructureQRBCourante, GestionnaireBDD));
}

TFenFmlNbFichiersDansRepertoire::TFenFmlNbFichiersDansRepertoire(QWidget* proprietaire,
                                                                 const TListeTabStrings* zonesEcran, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#NbFichiersDansRepertoire["), zonesEcran)
{
    Remplit(*this, "cboObjetListe", ZonesListesFichiers(StructureQRBCourante));
}

TFenFmlAffFiltreAdditionnel::TFenFmlAffFiltreAdditionnel(QWidget* proprietaire, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#FiltreEnCours["))
{
    Remplit(*this, "cboTraitements", ListesStandard(StructureQRBCourante));
}

TFenFmlComptageCube::TFenFmlComptageCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesBDD)
    : TFenFmlAssistantTable(proprietaire, retour, ModeleComptageCube())
{
    // The blank entry sorts before every name and so becomes the default choice. With zones
    // "Ville" and "Annee" the list reads "", "Annee", "Ville" and item 0, the blank one, is
    // selected.
    std::vector<std::string> colonnes{std::string()};
    for (std::string& c : PremieresCellules(zonesBDD))
        colonnes.push_back(std::move(c));
    Remplit(*this, "cboColonneACompter", colonnes);
}

TFenFmlTotalCube::TFenFmlTotalCube(QWidget* proprietaire, std::string* retour, const TListeTabStrings* zonesEcran)
    : TFenFmlAssistantTable(proprietaire, retour, ModeleTotalCube())
{
    Remplit(*this, "cboColonneATotaliser", PremieresCellules(zonesEcran));
}

// --- Sub-count, sub-total, value retrieval

namespace {

// The derived constructors pass one of these to TFenFmlLignesContexte, where it decides whether a
// zone list exists, which control holds it and how the filter zones are gathered.
constexpr int GenreSousComptage = 0, GenreSousTotal = 1, GenreRecupere = 2;

} // namespace

// Control 0 of the model must be the context chooser, and for the sub-total and value retrieval
// control 1 must be the zone list: both are reached by position.
TFenFmlLignesContexte::TFenFmlLignesContexte(QWidget* proprietaire, const TtplBlocQRB* traitement,
                                             const TtplBlocQRB* blocContexte, std::string* retour,
                                             const TModeleAssistant& modele, int genre)
    : TFenFmlAssistantTable(proprietaire, retour, modele), traitement_(traitement), genre_(genre)
{
    // The chooser is not sorted: item i stands for context i.
    auto* liste = static_cast<QComboBox*>(Controle(0));
    QStringList noms;
    // Names and blocks are stored in the same pass, so contextes_ and the chooser stay parallel.
    // ContexteChoisi relies on this to turn the current index back into a block.
    for (const auto& [nom, bloc] : ContextesNormaux(StructureQRBCourante, traitement, blocContexte)) {
        noms << plat::VersQString(nom);
        contextes_.push_back(bloc);
    }
    {
        // Signals are held back during the fill; RemplitZones is then called once, when contextes_
        // and the chooser are both complete.
        const QSignalBlocker bloque(liste);
        liste->addItems(noms);
        liste->setCurrentIndex(liste->count() ? 0 : -1);
    }
    RemplitZones();
}

// Deleting the list held by zonesFiltre_ needs the full TListeTabStrings type, which is included
// here.
TFenFmlLignesContexte::~TFenFmlLignesContexte() = default;

// Gives null when nothing is chosen, for instance when the step has no other context, so callers
// must test the result.
const TtplBlocQRB* TFenFmlLignesContexte::ContexteChoisi() const
{
    const int i = static_cast<const QComboBox*>(Controle(0))->currentIndex();
    return i >= 0 && i < static_cast<int>(contextes_.size()) ? contextes_[static_cast<size_t>(i)] : nullptr;
}

// Reloads the zones of the chosen context. The sub-count works on whole lines and has no such
// list, hence the early return; with no context chosen the list is left as it is.
void TFenFmlLignesContexte::RemplitZones()
{
    if (genre_ == GenreSousComptage)
        return;
    const QString contexte = static_cast<QComboBox*>(Controle(0))->currentText();
    if (static_cast<QComboBox*>(Controle(0))->currentIndex() < 0)
        return;
    const QSignalBlocker bloque(Controle(1));
    // The same test picks both the control and the last argument of ChampsContexte, so the two
    // must change together. No zone is preselected, which leaves the choice to the user.
    Remplit(*this, genre_ == GenreSousTotal ? "cboZonesNumeriques" : "cboZonesARecuperer",
            ChampsContexte(StructureQRBCourante, traitement_, plat::DepuisQString(contexte), GestionnaireBDD,
                           genre_ == GenreSousTotal),
            false);
}

void TFenFmlLignesContexte::ControleModifie(int indice)
{
    if (indice == 0)
        RemplitZones();
}

// Rebuilds the zones at each opening, because the chosen context may have changed since the last
// one. Without a context the editor does not open.
void TFenFmlLignesContexte::OuvreArgument(int indice)
{
    const TtplBlocQRB* contexte = ContexteChoisi();
    if (!contexte)
        return;
    // This frees the list of the previous opening, to which ZonesEcran may still point; ZonesEcran
    // must therefore be set again before the base class is called.
    zonesFiltre_ = std::make_unique<TListeTabStrings>();
    // The second argument is true for the sub-total and the value retrieval, false for the
    // sub-count.
    contexte->RecenseZones(*zonesFiltre_, genre_ != GenreSousComptage, false, false, false);
    zonesFiltre_->TrieCroissant();
    ZonesEcran = zonesFiltre_.get();
    // Clearing the two other sources leaves the chosen context's zones as the only ones offered
    // for the filter.
    ZonesBDD = nullptr;
    ZonesAscii = nullptr;
    TFenFmlAssistantTable::OuvreArgument(indice);
}

TFenFmlSousComptage::TFenFmlSousComptage(QWidget* proprietaire, const TtplBlocQRB* traitement,
                                         const TtplBlocQRB* blocContexte, std::string* retour)
    : TFenFmlLignesContexte(proprietaire, traitement, blocContexte, retour, *ModeleAssistant("#SousComptage["),
                            GenreSousComptage)
{
}

TFenFmlSousTotal::TFenFmlSousTotal(QWidget* proprietaire, const TtplBlocQRB* traitement,
                                   const TtplBlocQRB* blocContexte, std::string* retour)
    : TFenFmlLignesContexte(proprietaire, traitement, blocContexte, retour, *ModeleAssistant("#SousTotal["),
                            GenreSousTotal)
{
}

TFenFmlRecupereValeur::TFenFmlRecupereValeur(QWidget* proprietaire, const TtplBlocQRB* traitement,
                                             const TtplBlocQRB* blocContexte, std::string* retour)
    : TFenFmlLignesContexte(proprietaire, traitement, blocContexte, retour, *ModeleAssistant("#RecupereValeurRAM["),
                            GenreRecupere)
{
}

// Tables stays empty when there is no current document or no step, and OuvreArgument then offers
// no fields.
TFenFmlLignesEdition::TFenFmlLignesEdition(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement,
                                           const TModeleAssistant& modele)
    : TFenFmlAssistantTable(proprietaire, retour, modele)
{
    if (StructureQRBCourante && traitement)
        Tables = StructureQRBCourante->LitConfig(traitement, "TableBDD");
}

TFenFmlLignesEdition::~TFenFmlLignesEdition() = default;

// The editor still opens when there is no database description or no table; its field list is
// simply empty. The list lives in champsFiltre_ because ZonesBDD keeps pointing to it after the
// call.
void TFenFmlLignesEdition::OuvreArgument(int indice)
{
    champsFiltre_ = std::make_unique<TListeTabStrings>();
    if (GestionnaireBDD && !Tables.empty())
        GestionnaireBDD->ListeChampsDetailles(*champsFiltre_, Tables, false);
    ZonesEcran = nullptr;
    ZonesBDD = champsFiltre_.get();
    ZonesAscii = nullptr;
    TFenFmlAssistantTable::OuvreArgument(indice);
}

TFenFmlSousComptageBDD::TFenFmlSousComptageBDD(QWidget* proprietaire, std::string* retour,
                                               const TtplBlocQRB* traitement)
    : TFenFmlLignesEdition(proprietaire, retour, traitement, ModeleSousComptageEdition())
{
}

TFenFmlSousTotalBDD::TFenFmlSousTotalBDD(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement)
    : TFenFmlLignesEdition(proprietaire, retour, traitement, ModeleSousTotalEdition())
{
    // The list starts with no field chosen, so the user has to pick the one to total.
    Remplit(*this, "cboChampCible", ChampsSousTotalEdition(StructureQRBCourante, traitement, GestionnaireBDD), false);
}

// --- Access certificate

namespace {

using namespace plat::litteraux;
// These controls are shown and hidden together with their labels. The button btnValeurId belongs
// to the same group but is reached through BoutonArgument, so MontrePartieId handles it
// separately.
constexpr std::string_view NomsPartieId[] = {"lblInfosChampId", "cboChampId", "memValeurId"};
constexpr std::string_view MessageRepertoireInexistant = "Répertoire inexistant : ["_ansi;

std::string RepertoireDossier()
{
    return DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
}

} // namespace

// The id part is hidden first and the file list starts with nothing chosen, so the part stays
// hidden until a file is picked and ChargeChampsId finds fields for it.
TFenFmlCertificat::TFenFmlCertificat(QWidget* proprietaire, const TListeTabStrings* zonesEcran, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#CertificatAcces["), zonesEcran)
{
    MontrePartieId(false);
    RemplitListeQRB();
}

// Tells a missing folder from an empty one: the first shows a message, the second just gives an
// empty list. The list is cleared beforehand so that no old names remain in either case.
void TFenFmlCertificat::RemplitListeQRB()
{
    auto* liste = static_cast<QComboBox*>(Controle("cboNomQRB"));
    // Without this, clearing the list could signal a change and make ControleModifie load a file
    // with an empty name.
    const QSignalBlocker bloque(liste);
    liste->clear();
    bool existe = false;
    const std::vector<std::string> fichiers = FichiersCertificat(RepertoireDossier(), &existe);
    if (!existe) {
        std::string message(MessageRepertoireInexistant);
        message += plat::CheminAffichage(RepertoireConfig(RepertoireDossier()));
        message += ']';
        plat::Messages().Information(textes::dialoguesfml::TitreApplication, message);
        return;
    }
    Remplit(*this, "cboNomQRB", fichiers, false);
}

// Keeps the state in partieId_ so that ControleModifie can apply it again after the layout has
// shown the button.
void TFenFmlCertificat::MontrePartieId(bool visible)
{
    partieId_ = visible;
    for (const std::string_view nom : NomsPartieId) {
        Controle(nom)->setVisible(visible);
        if (QLabel* l = LibelleDe(nom))
            l->setVisible(visible);
    }
    BoutonArgument("btnValeurId")->setVisible(visible);
}

// Starts by emptying and hiding the id part, so each early return below leaves no field or value
// from the file chosen before.
void TFenFmlCertificat::ChargeChampsId(const std::string& nom)
{
    static_cast<QComboBox*>(Controle("cboChampId"))->clear();
    Arguments[1].clear();
    ArgumentModifie(1);
    MontrePartieId(false);
    std::string chemin = RepertoireConfig(RepertoireDossier()) + "\\" + nom;
    // Names use "/" between folders while the path is built with "\": "Ventes/Clients.qrb" ends up
    // as the config folder followed by "\Ventes\Clients.qrb".
    std::replace(chemin.begin(), chemin.end(), '/', '\\');
    TStructureQRB document;
    if (!document.ChargeFichier(chemin))
        return;
    const TChampsCertificat champs = ChampsCertificat(&document, GestionnaireBDD);
    if (!champs.Visible)
        return;
    auto* liste = static_cast<QComboBox*>(Controle("cboChampId"));
    {
        const QSignalBlocker bloque(liste);
        Remplit(*this, "cboChampId", champs.Champs, false);
        // findText gives -1 for a name that is not in the list, so an unknown field leaves nothing
        // chosen, just like an empty one. It searches by text because Remplit has sorted the
        // items.
        liste->setCurrentIndex(champs.Choisi.empty() ? -1 : liste->findText(plat::VersQString(champs.Choisi)));
    }
    // Argument 1 is the id value. ArgumentModifie must follow each direct write to Arguments, here
    // as in the reset above.
    Arguments[1] = champs.Valeur;
    ArgumentModifie(1);
    MontrePartieId(true);
}

void TFenFmlCertificat::ControleModifie(int indice)
{
    // The layout shows every argument button again: the id part keeps its own state.
    MontrePartieId(partieId_);
    // Comparing the controls themselves avoids depending on the position of cboNomQRB in the
    // model.
    if (Controle(indice) == Controle("cboNomQRB"))
        ChargeChampsId(plat::DepuisQString(static_cast<QComboBox*>(Controle(indice))->currentText()));
}

void TFenFmlCertificat::OuvreArgument(int indice)
{
    // The screen zones only, without the opening editor's step settings.
    if (indice < 0 || indice >= NombreArguments())
        return;
    // The editor works on a copy, so cancelling leaves the argument untouched. The base class
    // version is not called here.
    std::string copie = Arguments[static_cast<size_t>(indice)];
    TDlgFormule editeur(this, &copie, ZonesEcran, nullptr, nullptr);
    if (!editeur.Execute())
        return;
    Arguments[static_cast<size_t>(indice)] = copie;
    ArgumentModifie(indice);
}

// --- Join

namespace {

// Positions of controls in the model, not of arguments: the formulas have their own numbering, 0
// for the key and 1 for the returned value.
constexpr int IndiceTableJointure = 0, IndiceChampJointure = 1, IndiceTypeJointure = 4;

} // namespace

// The opening editor's lists are stored twice, in the base class and in the Ouvrant members,
// because OuvreArgument replaces the base pointers for the return formula and must be able to put
// them back.
TFenFmlJointure::TFenFmlJointure(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement,
                                 const TListeTabStrings* zonesEcran, const TListeTabStrings* zonesBDD,
                                 const TListeStrings* zonesAscii)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#Jointure["), zonesEcran, zonesBDD, zonesAscii),
      traitement_(traitement), zonesEcranOuvrant_(zonesEcran), zonesBDDOuvrant_(zonesBDD),
      zonesAsciiOuvrant_(zonesAscii)
{
    auto* libelle = new QLabel(QStringLiteral("Autres champs retourn\u00e9s (facultatif)"));
    // Inserting at count minus one keeps the last item of the layout last. With 6 items the label
    // takes place 5; the count is then 7, so the row of the list and buttons takes place 6, just
    // below the label.
    ZoneControles->insertWidget(ZoneControles->count() - 1, libelle);
    lstListeAutresChampsRetournes = new QTreeWidget;
    lstListeAutresChampsRetournes->setObjectName(QStringLiteral("lstListeAutresChampsRetournes"));
    lstListeAutresChampsRetournes->setRootIsDecorated(false);
    lstListeAutresChampsRetournes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstListeAutresChampsRetournes->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstListeAutresChampsRetournes->setHeaderLabels(
        {QStringLiteral("Champs retourn\u00e9s"), QStringLiteral("Zones destinataires")});
    lstListeAutresChampsRetournes->header()->resizeSection(0, 350);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(lstListeAutresChampsRetournes, 1);
    auto* boutons = new QVBoxLayout;
    btnAjouter = new QPushButton(QStringLiteral("+"));
    btnAjouter->setObjectName("btnAjouter");
    btnModifier = new QPushButton(QStringLiteral("..."));
    btnModifier->setObjectName("btnModifier");
    btnSupprimer = new QPushButton(QStringLiteral("-"));
    btnSupprimer->setObjectName("btnSupprimer");
    for (auto [bouton, nom, bulle] : {std::tuple{btnAjouter, "btnAjouter", "Ajouter"},
                                      std::tuple{btnModifier, "btnModifier", "Modifier"},
                                      std::tuple{btnSupprimer, "btnSupprimer", "Supprimer"}}) {
        bouton->setObjectName(QString::fromLatin1(nom));
        bouton->setToolTip(QString::fromLatin1(bulle));
        // Push buttons in a dialog are auto-default in Qt; turning this off keeps the Enter key
        // from adding, changing or deleting a row.
        bouton->setAutoDefault(false);
        boutons->addWidget(bouton);
    }
    boutons->addStretch();
    ligne->addLayout(boutons);
    ZoneControles->insertLayout(ZoneControles->count() - 1, ligne);
    connect(btnAjouter, &QPushButton::clicked, this, &TFenFmlJointure::btnAjouterClick);
    connect(btnModifier, &QPushButton::clicked, this, &TFenFmlJointure::btnModifierClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenFmlJointure::btnSupprimerClick);
    // The slot drops the row sent by the signal and works on the first selected row, as a click on
    // the button does.
    connect(lstListeAutresChampsRetournes, &QTreeWidget::itemDoubleClicked, this, &TFenFmlJointure::btnModifierClick);

    std::vector<std::string> tables;
    if (GestionnaireBDD)
        for (const auto& t : GestionnaireBDD->Tables)
            tables.push_back(t->Nom);
    {
        // The first table in sorted order is chosen without a signal, and the explicit
        // RemplitChamps below then loads its fields once.
        const QSignalBlocker bloque(Controle(IndiceTableJointure));
        Remplit(*this, "cboTableCible", tables);
    }
    RemplitChamps();
}

TFenFmlJointure::~TFenFmlJointure() = default;

// Loads two sets for the chosen table: champs_ keeps all of Noms for the dialog of further fields,
// while cboChampCible offers only Cles. With no table chosen both are left as they are.
void TFenFmlJointure::RemplitChamps()
{
    const auto* table = static_cast<QComboBox*>(Controle(IndiceTableJointure));
    if (table->currentIndex() < 0)
        return;
    const TChampsJointure champs = ChampsJointure(GestionnaireBDD, plat::DepuisQString(table->currentText()));
    champs_ = champs.Noms;
    const QSignalBlocker bloque(Controle(IndiceChampJointure));
    Remplit(*this, "cboChampCible", champs.Cles, false);
}

void TFenFmlJointure::ControleModifie(int indice)
{
    if (indice == IndiceTableJointure)
        RemplitChamps();
}

// Argument 1 gets the fields of the target table; the others get the opening editor's lists.
void TFenFmlJointure::OuvreArgument(int indice)
{
    if (indice == 1) {
        // The return formula is written over the target table's fields only.
        const auto* table = static_cast<QComboBox*>(Controle(IndiceTableJointure));
        if (table->currentIndex() < 0)
            return;
        // Held in a member because ZonesBDD still points to the list after this method returns.
        // Without a database description it stays empty and the editor opens with no fields.
        champsTable_ = std::make_unique<TListeTabStrings>();
        if (GestionnaireBDD)
            GestionnaireBDD->ListeChampsDetailles(*champsTable_, plat::DepuisQString(table->currentText()), false);
        ZonesEcran = nullptr;
        ZonesBDD = champsTable_.get();
        ZonesAscii = nullptr;
    } else {
        // Needed on every opening of another argument, since an earlier opening of the return
        // formula may have left the target table's fields in these pointers.
        ZonesEcran = zonesEcranOuvrant_;
        ZonesBDD = zonesBDDOuvrant_;
        ZonesAscii = zonesAsciiOuvrant_;
    }
    TFenFmlAssistantTable::OuvreArgument(indice);
}

void TFenFmlJointure::btnAjouterClick()
{
    // Both texts start empty, which makes the dialog preselect the first field and the first zone.
    // They are used only when it ends with Ok.
    std::string champ, zone;
    TFenJointureAutresCorrespondances sous(this, traitement_, champs_, &champ, &zone);
    if (sous.exec() != plat::TDialogueBase::ResultatOk)
        return;
    // Giving the tree as parent appends the row and makes the tree its owner.
    auto* ligne = new QTreeWidgetItem(lstListeAutresChampsRetournes);
    ligne->setText(0, plat::VersQString(champ));
    ligne->setText(1, plat::VersQString(zone));
}

namespace {

// The first selected row in list order (null when none).
QTreeWidgetItem* PremiereSelection(QTreeWidget* liste)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected())
            return liste->topLevelItem(i);
    return nullptr;
}

} // namespace

// The selection mode allows several rows, but only the first selected one is edited. The dialog
// receives copies of its texts, so cancelling changes nothing.
void TFenFmlJointure::btnModifierClick()
{
    QTreeWidgetItem* ligne = PremiereSelection(lstListeAutresChampsRetournes);
    if (!ligne)
        return;
    std::string champ = plat::DepuisQString(ligne->text(0));
    std::string zone = plat::DepuisQString(ligne->text(1));
    TFenJointureAutresCorrespondances sous(this, traitement_, champs_, &champ, &zone);
    if (sous.exec() != plat::TDialogueBase::ResultatOk)
        return;
    ligne->setText(0, plat::VersQString(champ));
    ligne->setText(1, plat::VersQString(zone));
}

void TFenFmlJointure::btnSupprimerClick()
{
    QTreeWidgetItem* ligne = PremiereSelection(lstListeAutresChampsRetournes);
    if (!ligne)
        return;
    std::string question = "Confirmer la suppression de <" + plat::DepuisQString(ligne->text(0)) + ">";
    // Deleting a QTreeWidgetItem also takes it out of its tree, so no separate removal is needed.
    // As with editing, only the first selected row is concerned.
    if (plat::Messages().Question("Suppression", question))
        delete ligne;
}

// Passes the call's parts to ComposeJointure in a fixed order: table, key field, key formula,
// return formula, further fields in the order of the rows, then a flag that is true only when the
// type chooser gives 1.
void TFenFmlJointure::Compose(TCompositionAppel& appel)
{
    const TSaisieAssistant saisie = Saisie();
    std::vector<TAutreChampJointure> autres;
    for (int i = 0; i < lstListeAutresChampsRetournes->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* ligne = lstListeAutresChampsRetournes->topLevelItem(i);
        autres.push_back({plat::DepuisQString(ligne->text(0)), plat::DepuisQString(ligne->text(1))});
    }
    ComposeJointure(appel, saisie.Texte(IndiceTableJointure), saisie.Texte(IndiceChampJointure), saisie.Argument(0),
                    saisie.Argument(1), autres, saisie.Choisi(IndiceTypeJointure) == 1);
}

// The two pointers serve both ways: they give the initial choices and receive the result in
// ValideOk. The strings must therefore outlive the dialog, and an empty string means that no value
// exists yet.
TFenJointureAutresCorrespondances::TFenJointureAutresCorrespondances(QWidget* proprietaire,
                                                                     const TtplBlocQRB* traitement,
                                                                     const std::vector<std::string>& champs,
                                                                     std::string* champ, std::string* zone)
    : plat::TDialogueBase(proprietaire), champ_(champ), zone_(zone)
{
    setObjectName(QStringLiteral("TFenJointureAutresCorrespondances"));
    setWindowTitle(QStringLiteral("Autres champs retourn\u00e9s"));
    auto* grille = new QVBoxLayout(this);
    cboChampRetourne = new QComboBox;
    cboChampRetourne->setObjectName(QStringLiteral("cboChampRetourne"));
    cboZoneDestinataire = new QComboBox;
    cboZoneDestinataire->setObjectName(QStringLiteral("cboZoneDestinataire"));
    // The destination zone may be typed as well as picked; NoInsert keeps typed text from being
    // added to the list.
    cboZoneDestinataire->setEditable(true);
    cboZoneDestinataire->setInsertPolicy(QComboBox::NoInsert);
    for (auto [texte, liste] : {std::pair{QStringLiteral("Champ retourn\u00e9 :"), cboChampRetourne},
                                std::pair{QStringLiteral("Zone destinataire :"), cboZoneDestinataire}}) {
        auto* ligne = new QHBoxLayout;
        auto* libelle = new QLabel(texte);
        libelle->setBuddy(liste);
        ligne->addWidget(libelle);
        ligne->addWidget(liste, 1);
        grille->addLayout(ligne);
    }
    auto* boutons = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("Ok"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    boutons->addStretch();
    boutons->addWidget(btnOK);
    boutons->addWidget(btnAnnuler);
    grille->addLayout(boutons);
    connect(btnOK, &QPushButton::clicked, this, &TFenJointureAutresCorrespondances::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenJointureAutresCorrespondances::reject);

    QStringList noms;
    for (const std::string& c : champs)
        noms << plat::VersQString(c);
    noms.sort();
    cboChampRetourne->addItems(noms);
    // An empty field selects the first of the sorted names, or nothing if there are none. A given
    // field is looked up by text, and nothing is selected when the chosen table does not have it.
    cboChampRetourne->setCurrentIndex(champ->empty() ? (noms.isEmpty() ? -1 : 0)
                                                     : cboChampRetourne->findText(plat::VersQString(*champ)));
    QStringList zones;
    // Without a step the zone list stays empty, but a name can still be typed.
    if (traitement) {
        TListeTabStrings table;
        traitement->RecenseZones(table, false, false, false, false);
        for (int i = 0; i < table.DonneNombre(); ++i)
            if (const std::string* id = table.DonneCellule(i, 0))
                zones << plat::VersQString(*id);
    }
    zones.sort();
    cboZoneDestinataire->addItems(zones);
    // A given zone is written as text rather than searched for, so one that is not in the step's
    // list is kept as it was.
    if (zone->empty())
        cboZoneDestinataire->setCurrentIndex(zones.isEmpty() ? -1 : 0);
    else
        cboZoneDestinataire->setEditText(plat::VersQString(*zone));
}

// Copies the choices into the caller's strings. With no field chosen the field is written as an
// empty string; the zone is the text shown, whether typed or picked.
bool TFenJointureAutresCorrespondances::ValideOk()
{
    *champ_ = cboChampRetourne->currentIndex() < 0 ? std::string() : plat::DepuisQString(cboChampRetourne->currentText());
    *zone_ = plat::DepuisQString(cboZoneDestinataire->currentText());
    return true;
}
