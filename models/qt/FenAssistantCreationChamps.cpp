/*
 * Moves fields between two lists, the available and the chosen ones, and turns the chosen rows
 * into zone lines. The constructor loads the available fields, restores the earlier choice, adds
 * the key fields unless the step prints, then hides in the first list what the second holds. The
 * rows themselves are the record of the choice: Choisis reads them back for GenereLignesZones,
 * which ValideOk and ValidePrecedent both call to store the results in etape_. Code that adds,
 * removes or reloads rows must finish with MasqueChoisis to keep the two lists in step.
 */
#include "models/qt/FenAssistantCreationChamps.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <set>

#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "database/qt/FPtesChamp.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "models/DialoguesScript.h"
#include "models/GenerateurZones.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/TypesTraitement.h"

using namespace plat::litteraux;

namespace {

// Column indexes shared by both lists, in the order of the header labels set in Liste. ColTypeZone
// (3) is used only in the chosen list, and only when AvecTypeZone holds.
enum Colonne { ColNom, ColLibelle, ColType, ColTypeZone };

// Compared with the text of the zone column as well as with the proposed kind, so the literal
// written by btnTransformeTypeObjetClick must keep the same spelling.
constexpr std::string_view Saisie = "Saisie";

// A field whose proposed zone is an input may be given a combo box instead.
bool EstTransformable(const std::string& libelleType)
{
    return DonneTypeZonePropose(libelleType) == Saisie;
}

// Recognises a key by the start of the field part of "TABLE.FIELD". The dot anchors the test:
// "CLIENT.ID_VILLE" matches, "CLIENT.VALID_A" does not.
bool EstCle(const std::string& nom)
{
    return nom.find(".ID_") != std::string::npos || nom.find(".PID_") != std::string::npos;
}

std::string PremierLibelle(const TChampBDD& c)
{
    // A field without texts, or whose first text is null, gets an empty label.
    return c.Textes.empty() || !c.Textes.front() ? std::string() : c.Textes.front()->Texte;
}

// Builds the row values from a field description. The zone kind is derived from the type label,
// not from the type code, so the label has to be filled first; without avecTypeZone the kind stays
// empty.
TChampChoisi Choix(const TChampBDD& c, bool avecTypeZone)
{
    TChampChoisi r{c.DonneNomMajuscules(), PremierLibelle(c), TChampBDD::DonneLibelleType(c.Type), {}};
    if (avecTypeZone)
        r.TypeZone = DonneTypeZonePropose(r.LibelleType);
    return r;
}

std::string Texte(const QTreeWidgetItem* i, int colonne)
{
    return i ? plat::DepuisQString(i->text(colonne)) : std::string();
}

QTreeWidgetItem* Ligne(QTreeWidget* liste, const std::string& nom, const std::string& libelle,
                       const std::string& type)
{
    // Constructing the item with the list as parent appends it at the end and gives the list
    // ownership.
    auto* i = new QTreeWidgetItem(liste);
    i->setText(ColNom, plat::VersQString(nom));
    i->setText(ColLibelle, plat::VersQString(libelle));
    i->setText(ColType, plat::VersQString(type));
    return i;
}

QTreeWidget* Liste(QWidget* parent, const char* nom)
{
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QLatin1String(nom));
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Three labels also set the column count to three; the constructor adds the fourth to the
    // chosen list for forms.
    l->setHeaderLabels({QStringLiteral("Nom du champ"), QStringLiteral("Valeur en clair"), QStringLiteral("Type")});
    l->setColumnWidth(ColNom, 229);
    l->setColumnWidth(ColLibelle, 191);
    l->setColumnWidth(ColType, 120);
    return l;
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& bulle = {})
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setToolTip(bulle);
    return b;
}

} // namespace

TFenAssistantCreationChamps::TFenAssistantCreationChamps(QWidget* proprietaire, TEtapeCreationChamps& etape,
                                                         const std::string& infos, TMesureurZones* mesureur)
    : TFenAssistantEtape(proprietaire), etape_(etape), mesureur_(mesureur)
{
    setWindowTitle(QString::fromUtf8("Assistant création champs"));
    // tables_ must be filled before the restore and key steps below, which filter and loop on it.
    TExplodeToArray decoupe(etape_.Tables, ";", &tables_);
    lstChampsDisponibles = Liste(this, "lstChampsDisponibles");
    lstChampsBDD = Liste(this, "lstChampsBDD");
    btnAjouterVisuelEvt = Bouton(this, "btnAjouterVisuelEvt", QStringLiteral(">"), QStringLiteral("Ajouter"));
    btnSupprimerVisuelEvt = Bouton(this, "btnSupprimerVisuelEvt", QStringLiteral("<"), QStringLiteral("Supprimer"));
    btn_critere_position_debut = Bouton(this, "btn_critere_position_debut", QString::fromUtf8("⤒"));
    btn_critere_recule_un = Bouton(this, "btn_critere_recule_un", QString::fromUtf8("↑"));
    btn_critere_avance_un = Bouton(this, "btn_critere_avance_un", QString::fromUtf8("↓"));
    btn_critere_position_fin = Bouton(this, "btn_critere_position_fin", QString::fromUtf8("⤓"));
    btnTransformeTypeObjet = Bouton(this, "btnTransformeTypeObjet", QStringLiteral("Change : Saisie => Combo"),
                                    QStringLiteral("Change type objet à créer : saisie => combo"));
    btnNouveauChamp = Bouton(this, "btnNouveauChamp", QStringLiteral("Nouveau champ"),
                             QStringLiteral("Ajouter un nouveau champ à la table"));
    btnModifierChamp = Bouton(this, "btnModifierChamp", QStringLiteral("Modifier champ"));
    btnTransformeTypeObjet->hide();
    btnNouveauChamp->hide();
    btnModifierChamp->hide();

    auto* milieu = new QVBoxLayout;
    milieu->addStretch();
    milieu->addWidget(btnAjouterVisuelEvt);
    milieu->addWidget(btnSupprimerVisuelEvt);
    milieu->addStretch();
    auto* ordre = new QVBoxLayout;
    for (QPushButton* b : {btn_critere_position_debut, btn_critere_recule_un, btn_critere_avance_un,
                           btn_critere_position_fin})
        ordre->addWidget(b);
    ordre->addStretch();
    auto* listes = new QHBoxLayout;
    listes->addWidget(lstChampsDisponibles, 1);
    listes->addLayout(milieu);
    listes->addWidget(lstChampsBDD, 1);
    listes->addLayout(ordre);
    Contenu()->addLayout(listes, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(btnModifierChamp);
    bas->addWidget(btnNouveauChamp);
    bas->addStretch();
    bas->addWidget(btnTransformeTypeObjet);
    Contenu()->addLayout(bas);

    connect(lstChampsBDD, &QTreeWidget::itemSelectionChanged, this, &TFenAssistantCreationChamps::lstChampsBDDClick);
    connect(lstChampsDisponibles, &QTreeWidget::itemSelectionChanged, this,
            &TFenAssistantCreationChamps::lstChampsDisponiblesClick);
    connect(lstChampsDisponibles, &QTreeWidget::itemDoubleClicked, this,
            &TFenAssistantCreationChamps::btnModifierChampClick);
    connect(btnAjouterVisuelEvt, &QPushButton::clicked, this, &TFenAssistantCreationChamps::btnAjouterVisuelEvtClick);
    connect(btnSupprimerVisuelEvt, &QPushButton::clicked, this,
            &TFenAssistantCreationChamps::btnSupprimerVisuelEvtClick);
    connect(btn_critere_position_debut, &QPushButton::clicked, this, [this] { DeplaceChoisi(0); });
    connect(btn_critere_recule_un, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* i = ChoisiSelectionne())
            DeplaceChoisi(std::max(0, lstChampsBDD->indexOfTopLevelItem(i) - 1));
    });
    // On the last row the target is one past the end; DeplaceChoisi clamps it back to the same row
    // and nothing moves.
    connect(btn_critere_avance_un, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* i = ChoisiSelectionne())
            DeplaceChoisi(lstChampsBDD->indexOfTopLevelItem(i) + 1);
    });
    // An empty list gives -1 here, which is harmless because DeplaceChoisi returns for lack of a
    // selection before using the target.
    connect(btn_critere_position_fin, &QPushButton::clicked, this,
            [this] { DeplaceChoisi(lstChampsBDD->topLevelItemCount() - 1); });
    connect(btnTransformeTypeObjet, &QPushButton::clicked, this,
            &TFenAssistantCreationChamps::btnTransformeTypeObjetClick);
    connect(btnNouveauChamp, &QPushButton::clicked, this, &TFenAssistantCreationChamps::btnNouveauChampClick);
    connect(btnModifierChamp, &QPushButton::clicked, this, &TFenAssistantCreationChamps::btnModifierChampClick);

    // Has to come before AjouteClesEtChampsSysteme, which appends system fields to the available
    // list: loading clears that list and would drop their rows.
    ChargeChampsDisponibles();
    if (AvecTypeZone()) {
        lstChampsBDD->setColumnCount(4);
        lstChampsBDD->headerItem()->setText(ColTypeZone, QStringLiteral("Type de zone"));
        lstChampsBDD->setColumnWidth(ColTypeZone, 150);
        lstChampsBDD->setColumnWidth(ColLibelle, 100);
        btnNouveauChamp->show();
    }
    // The restored fields go in first, so they keep the user's order and the missing keys follow
    // them. A printing step gets no automatic keys.
    std::vector<std::string> restaures;
    RestaureChoix(restaures);
    if (etape_.TypeTraitement != TexteTypeTraitement(TRAITEMENT_IMPRESSION))
        AjouteClesEtChampsSysteme(restaures);
    MasqueChoisis();
    AfficheInfos(infos);
    resize(1100, 560);
}

TFenAssistantCreationChamps::~TFenAssistantCreationChamps() = default;

// Decides whether rows carry a zone kind: true for the two form treatments, compared by their
// text. The fourth column, the new-field button and the kind switch all depend on it.
bool TFenAssistantCreationChamps::AvecTypeZone() const
{
    return etape_.TypeTraitement == TexteTypeTraitement(TRAITEMENT_FORMULAIRE_STANDARD) ||
        etape_.TypeTraitement == TexteTypeTraitement(TRAITEMENT_FORMULAIRE_MULTI_LIGNES);
}

void TFenAssistantCreationChamps::ChargeChampsDisponibles()
{
    // The old rows are deleted with their hidden state, and the new ones all start visible, so a
    // reload after the start must be followed by MasqueChoisis. Clearing before the test below
    // leaves an empty list when there is no database.
    lstChampsDisponibles->clear();
    if (!GestionnaireBDD)
        return;
    TListeTabStrings champs;
    GestionnaireBDD->ListeChampsDetailles(champs, etape_.Tables, false);
    for (int i = 0; i < champs.DonneNombre(); ++i) {
        const auto cellule = [&](int c) {
            const std::string* s = champs.DonneCellule(i, c);
            return s ? *s : std::string();
        };
        // The listing has another column order than the list: name in cell 0, label in cell 3,
        // type in cell 1. An absent cell becomes an empty text.
        Ligne(lstChampsDisponibles, cellule(0), cellule(3), cellule(1));
    }
}

bool TFenAssistantCreationChamps::EstChoisi(const std::string& nom) const
{
    for (int i = 0; i < lstChampsBDD->topLevelItemCount(); ++i)
        if (plat::EgalSansCasse(Texte(lstChampsBDD->topLevelItem(i), ColNom), nom))
            return true;
    return false;
}

bool TFenAssistantCreationChamps::AjouteChoisi(const TChampChoisi& champ)
{
    if (EstChoisi(champ.Nom))
        return false;
    QTreeWidgetItem* i = Ligne(lstChampsBDD, champ.Nom, champ.Libelle, champ.LibelleType);
    if (AvecTypeZone())
        i->setText(ColTypeZone, plat::VersQString(champ.TypeZone));
    return true;
}

void TFenAssistantCreationChamps::MasqueChoisis()
{
    // The chosen names are gathered once in upper case, so each available row needs one lookup and
    // case is ignored, as in EstChoisi.
    std::set<std::string> choisis;
    for (int i = 0; i < lstChampsBDD->topLevelItemCount(); ++i)
        choisis.insert(plat::MajusculesAnsi(Texte(lstChampsBDD->topLevelItem(i), ColNom)));
    for (int i = 0; i < lstChampsDisponibles->topLevelItemCount(); ++i) {
        QTreeWidgetItem* d = lstChampsDisponibles->topLevelItem(i);
        const bool choisi = choisis.count(plat::MajusculesAnsi(Texte(d, ColNom))) > 0;
        // Deselected before being hidden, so that no invisible row remains in the selection.
        if (choisi)
            d->setSelected(false);
        d->setHidden(choisi);
    }
}

void TFenAssistantCreationChamps::RestaureChoix(std::vector<std::string>& restaures)
{
    std::vector<std::string> lignes;
    TExplodeToArray decoupe(etape_.ChampsChoisis, "\r\n", &lignes);
    for (const std::string& ligne : lignes) {
        std::vector<std::string> cellules;
        TExplodeToArray parties(ligne, "\t", &cellules);
        if (cellules.empty() || cellules[0].empty())
            continue;
        // The table is the text before the first dot: "CLIENT.NOM" gives "CLIENT". A name without
        // a dot is taken whole. Fields of tables that no longer belong to the step are dropped.
        const std::string table = cellules[0].substr(0, cellules[0].find('.'));
        if (std::none_of(tables_.begin(), tables_.end(),
                         [&](const std::string& t) { return plat::EgalSansCasse(t, table); }))
            continue;
        // A short line is padded with empty cells and a long one cut, so that indexes 1 to 3
        // exist: "CLIENT.NOM" alone yields an empty label, type and zone kind.
        cellules.resize(4);
        // Only names really added are reported; a second line for the same field is refused by
        // AjouteChoisi.
        if (AjouteChoisi({cellules[0], cellules[1], cellules[2], AvecTypeZone() ? cellules[3] : std::string()}))
            restaures.push_back(cellules[0]);
    }
}

void TFenAssistantCreationChamps::AjouteClesEtChampsSysteme(const std::vector<std::string>& restaures)
{
    if (!GestionnaireBDD)
        return;
    for (const std::string& nomTable : tables_) {
        TTableBDD* table = GestionnaireBDD->ChercheTable(nomTable);
        if (!table)
            continue;
        for (const auto& c : table->Champs) {
            const std::string nom = c->DonneNomMajuscules();
            // Keys already restored keep their saved label and zone kind. A key missing from the
            // saved choice is added again each time the step opens.
            if (!EstCle(c->Nom) || std::any_of(restaures.begin(), restaures.end(), [&](const std::string& r) {
                    return plat::EgalSansCasse(r, nom);
                }))
                continue;
            TChampChoisi choix = Choix(*c, false);
            // In forms a key starts as an input whatever its type would propose, hence the false
            // passed to Choix.
            if (AvecTypeZone())
                choix.TypeZone = Saisie;
            AjouteChoisi(choix);
        }
        if (etape_.TypeTraitement != TexteTypeTraitement(TRAITEMENT_FORMULAIRE_MULTI_LIGNES))
            continue;
        // The system fields of a multi-line form's table.
        const std::pair<const char*, const char*> systeme[] = {{"SYS_CONTEXTE", "Contexte"}, {"SYS_NO_LIGNE", "No ligne"}};
        for (const auto& [champ, libelle] : systeme) {
            const std::string nom = nomTable + "." + champ;
            // A field the description already has is left alone, so opening the step again does
            // not add it twice.
            if (GestionnaireBDD->ChercheChamp(nom))
                continue;
            auto c = std::make_unique<TChampBDD>(table);
            c->Nom = nom;
            if (std::string_view(champ) == "SYS_CONTEXTE") {
                c->Type = "A";
                c->Taille = "32";
                c->Cle = "I";
            } else {
                c->Type = "N";
            }
            // The row is built before the move below, which leaves c null. System fields are
            // offered in the available list, not chosen. Adding to table->Champs is possible here
            // because the loop over it has ended.
            Ligne(lstChampsDisponibles, c->DonneNomMajuscules(), libelle, TChampBDD::DonneLibelleType(c->Type));
            table->Champs.push_back(std::move(c));
        }
    }
}

QTreeWidgetItem* TFenAssistantCreationChamps::ChoisiSelectionne() const
{
    // Returns the selected row nearest the top, whichever was clicked last; moving and switching
    // the kind act on this one row even when several are selected.
    for (int i = 0; i < lstChampsBDD->topLevelItemCount(); ++i)
        if (lstChampsBDD->topLevelItem(i)->isSelected())
            return lstChampsBDD->topLevelItem(i);
    return nullptr;
}

void TFenAssistantCreationChamps::lstChampsBDDClick()
{
    QTreeWidgetItem* i = ChoisiSelectionne();
    if (!i)
        return;
    MontreModifierChamp(*lstChampsBDD);
    // The test reads the field's type, not its current zone kind, so a row already switched to
    // "Combo" still shows the button and can be switched back.
    if (AvecTypeZone())
        btnTransformeTypeObjet->setVisible(EstTransformable(Texte(i, ColType)));
}

void TFenAssistantCreationChamps::lstChampsDisponiblesClick()
{
    MontreModifierChamp(*lstChampsDisponibles);
}

void TFenAssistantCreationChamps::MontreModifierChamp(QTreeWidget& liste)
{
    const QList<QTreeWidgetItem*> selection = liste.selectedItems();
    // An emptied selection changes nothing: the button and listeModifiee_ keep their last state.
    if (selection.isEmpty())
        return;
    listeModifiee_ = &liste;
    // With several rows selected, the current one decides, which is also the row
    // btnModifierChampClick reads.
    const std::string nom = Texte(liste.currentItem() ? liste.currentItem() : selection.front(), ColNom);
    btnModifierChamp->setVisible(etape_.ChampsCrees && etape_.ChampsCrees->Cherche(nom, true));
}

void TFenAssistantCreationChamps::btnAjouterVisuelEvtClick()
{
    for (int i = 0; i < lstChampsDisponibles->topLevelItemCount(); ++i) {
        QTreeWidgetItem* d = lstChampsDisponibles->topLevelItem(i);
        if (!d->isSelected() || d->isHidden())
            continue;
        TChampChoisi c{Texte(d, ColNom), Texte(d, ColLibelle), Texte(d, ColType), {}};
        if (AvecTypeZone())
            c.TypeZone = DonneTypeZonePropose(c.LibelleType);
        // The row goes into the other list and this one keeps its rows, so the loop indexes stay
        // valid. MasqueChoisis hides the added rows once, after the loop.
        AjouteChoisi(c);
    }
    MasqueChoisis();
}

void TFenAssistantCreationChamps::btnSupprimerVisuelEvtClick()
{
    QTreeWidgetItem* premier = ChoisiSelectionne();
    // Without a selection the question is not asked.
    if (!premier || !plat::Messages().Question("Suppression", "Confirmer la suppression"))
        return;
    const int indice = lstChampsBDD->indexOfTopLevelItem(premier);
    // selectedItems returns a separate list, so deleting rows does not disturb the loop; deleting
    // an item also takes it out of the widget.
    for (QTreeWidgetItem* i : lstChampsBDD->selectedItems())
        delete i;
    const int n = lstChampsBDD->topLevelItemCount();
    // Selects the row that moved up into the first deleted place, or the last one left. With 5
    // rows and rows 3 and 4 deleted, n is 3 and min(3, 2) selects row 2.
    if (n > 0)
        lstChampsBDD->setCurrentItem(lstChampsBDD->topLevelItem(std::min(indice, n - 1)));
    MasqueChoisis();
}

void TFenAssistantCreationChamps::DeplaceChoisi(int cible)
{
    QTreeWidgetItem* i = ChoisiSelectionne();
    if (!i)
        return;
    const int n = lstChampsBDD->topLevelItemCount();
    // A selected row exists at this point, so n is at least 1 and the bounds given to std::clamp
    // are in order.
    cible = std::clamp(cible, 0, n - 1);
    const int indice = lstChampsBDD->indexOfTopLevelItem(i);
    if (cible == indice)
        return;
    // Taking the row out does not delete it. As it is out before the insertion, cible is its final
    // index: in A B C, moving A to 1 leaves B C, then gives B A C.
    lstChampsBDD->takeTopLevelItem(indice);
    lstChampsBDD->insertTopLevelItem(cible, i);
    // Reduces a multiple selection to the moved row, so the next click on an arrow moves the same
    // one.
    lstChampsBDD->clearSelection();
    lstChampsBDD->setCurrentItem(i);
}

void TFenAssistantCreationChamps::btnTransformeTypeObjetClick()
{
    QTreeWidgetItem* i = ChoisiSelectionne();
    if (!AvecTypeZone() || !i)
        return;
    // Any kind other than "Saisie" goes back to "Saisie". The caption then announces the opposite
    // change.
    const bool versCombo = Texte(i, ColTypeZone) == Saisie;
    i->setText(ColTypeZone, versCombo ? QStringLiteral("Combo") : QStringLiteral("Saisie"));
    btnTransformeTypeObjet->setText(versCombo ? QStringLiteral("Change : Combo => Saisie")
                                              : QStringLiteral("Change : Saisie => Combo"));
}

void TFenAssistantCreationChamps::btnNouveauChampClick()
{
    TTableBDD* table = GestionnaireBDD && !tables_.empty() ? GestionnaireBDD->ChercheTable(tables_.front()) : nullptr;
    if (!table)
        return;
    auto champ = std::make_unique<TChampBDD>(table);
    // The dialog edits an object still owned by champ, so cancelling destroys it and the table
    // stays unchanged.
    TFenPtesChamp fenetre(this, table->Nom, champ.get(), &table->Champs, true);
    if (!outils_bdd::Execute(fenetre, FenPtesChamp))
        return;
    // The reference stays valid after the move, which transfers the pointer and not the object.
    TChampBDD& cree = *champ;
    table->Champs.push_back(std::move(champ));
    // Recording the name is what later lets MontreModifierChamp offer the correction of this
    // field.
    if (etape_.ChampsCrees)
        etape_.ChampsCrees->Ajoute(cree.Nom);
    ChargeChampsDisponibles();
    champCree_ = true;
    AjouteChoisi(Choix(cree, AvecTypeZone()));
    MasqueChoisis();
}

void TFenAssistantCreationChamps::btnModifierChampClick()
{
    QTreeWidgetItem* d = listeModifiee_ ? listeModifiee_->currentItem() : nullptr;
    // A double-click in the available list also lands here; the visibility test makes it do
    // nothing on a field that was not created in this run.
    if (!d || !d->isSelected() || !btnModifierChamp->isVisible() || !GestionnaireBDD)
        return;
    // Read before the dialog, which may rename the field: the old name is needed to find the
    // created-field entry and the rows to refresh.
    const std::string ancien = Texte(d, ColNom);
    TChampBDD* champ = GestionnaireBDD->ChercheChamp(ancien);
    if (!champ || !champ->Table)
        return;
    TFenPtesChamp fenetre(this, champ->Table->Nom, champ, &champ->Table->Champs, false);
    if (!outils_bdd::Execute(fenetre, FenPtesChamp))
        return;
    const TChampChoisi nouveau = Choix(*champ, false);
    if (etape_.ChampsCrees)
        if (std::string* cree = etape_.ChampsCrees->Cherche(ancien, true))
            *cree = champ->Nom;
    for (QTreeWidget* liste : {lstChampsBDD, lstChampsDisponibles})
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            QTreeWidgetItem* c = liste->topLevelItem(i);
            if (Texte(c, ColNom) != ancien)
                continue;
            c->setText(ColNom, plat::VersQString(nouveau.Nom));
            c->setText(ColLibelle, plat::VersQString(nouveau.Libelle));
            c->setText(ColType, plat::VersQString(nouveau.LibelleType));
        }
}

std::vector<TChampChoisi> TFenAssistantCreationChamps::Choisis() const
{
    std::vector<TChampChoisi> r;
    for (int i = 0; i < lstChampsBDD->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* c = lstChampsBDD->topLevelItem(i);
        // The order of the rows is the order handed to the generator. Outside forms the zone kind
        // is left empty.
        r.push_back({Texte(c, ColNom), Texte(c, ColLibelle), Texte(c, ColType),
                     AvecTypeZone() ? Texte(c, ColTypeZone) : std::string()});
    }
    return r;
}

void TFenAssistantCreationChamps::GenereLignesZones()
{
    // The flag is only ever raised here, so a change already recorded by the caller is not erased.
    if (champCree_ && etape_.BaseModifiee)
        *etape_.BaseModifiee = true;
    TGenerationZones g;
    g.Champs = Choisis();
    g.TypeTraitement = etape_.TypeTraitement;
    g.FichierQRB = etape_.FichierQRB;
    g.NomZones = etape_.NomZones;
    g.NomLibelles = etape_.NomLibelles;
    g.NomCleLien = etape_.NomCleLien;
    g.ChampsX = PosChampsX;
    g.ChampsY = PosChampsY;
    g.LibellesX = PosLibellesX;
    g.LibellesY = PosLibellesY;
    TMesureurSurface surface;
    // The leading :: is needed because this method hides the free function of the same name. The
    // design surface measures the zones when the caller gave no measurer.
    const TZonesGenerees s = ::GenereLignesZones(g, mesureur_ ? *mesureur_ : surface);
    // The positions g holds after the call replace the start positions, so a later run starts from
    // them.
    PosChampsX = g.ChampsX;
    PosChampsY = g.ChampsY;
    PosLibellesX = g.LibellesX;
    PosLibellesY = g.LibellesY;
    // This text is what RestaureChoix reads when the step is opened again with the same etape.
    etape_.ChampsChoisis = s.ChampsChoisis;
    etape_.LignesZones = s.LignesZones;
    etape_.LignesLibelles = s.LignesLibelles;
}

bool TFenAssistantCreationChamps::ValideOk()
{
    GenereLignesZones();
    return true;
}

// Going back generates too, so the choice made so far is stored and not lost.
bool TFenAssistantCreationChamps::ValidePrecedent()
{
    GenereLignesZones();
    return true;
}
