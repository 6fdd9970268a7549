/*
 * Builds function wizards from model tables and decides which wizard serves which call prefix.
 * TFenFmlAssistantTable turns the control entries of its model into widgets; a new choice
 * recomputes what is shown and then calls ControleModifie, and on OK Saisie takes a snapshot of
 * the inputs that ComposeModele turns into the call. Derived wizards fill their combo boxes from
 * the document or the database, under TChargementDialogue so that the change handlers stay quiet.
 * Widgets, labels and model entries share one index. AssistantsStandard hands the factories to the
 * registry, which calls them when a wizard is opened.
 */
#include "formula/qt/FFmlAssistants.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/FFmlAssistantsBDD.h"
#include "formula/qt/FFmlAssistantsDonnees.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace {

using plat::Q;

QStringList Elements(std::span<const std::string_view> elements)
{
    QStringList liste;
    for (const std::string_view e : elements)
        liste << Q(e);
    return liste;
}

QStringList Elements(const std::vector<std::string>& elements)
{
    QStringList liste;
    for (const std::string& e : elements)
        liste << Q(e);
    return liste;
}

QButtonGroup* GroupeBoutons(const QWidget* groupe)
{
    return groupe ? groupe->findChild<QButtonGroup*>() : nullptr;
}

// An edit box that turns every typed letter to upper case, the caret kept in place.
void ForceMajuscules(QLineEdit* edition)
{
    // textEdited fires for typing but not for setText, so the handler does not trigger itself.
    // setText moves the caret to the end, which is why the position is saved and put back.
    QObject::connect(edition, &QLineEdit::textEdited, edition, [edition](const QString& texte) {
        const QString majuscules = texte.toUpper();
        if (majuscules == texte)
            return;
        const int curseur = edition->cursorPosition();
        edition->setText(majuscules);
        edition->setCursorPosition(curseur);
    });
}

} // namespace

TFenFmlAssistantTable::TFenFmlAssistantTable(QWidget* proprietaire, std::string* retour,
                                             const TModeleAssistant& modele, const TListeTabStrings* zonesEcran,
                                             const TListeTabStrings* zonesBDD, const TListeStrings* zonesAscii)
    : TFenFmlAssistant(proprietaire, retour, modele.Description, zonesEcran, zonesBDD, zonesAscii), modele_(modele)
{
    // While this guard lives, the change handlers return at once; they read the choices of all
    // controls, which do not all exist yet.
    plat::TChargementDialogue chargement(*this);
    for (size_t i = 0; i < modele.Controles.size(); ++i)
        AjouteControle(modele.Controles[i], static_cast<int>(i));
    if (!modele.LibelleOk.empty())
        btnOK->setText(Q(modele.LibelleOk));
    for (int i = 0; i < static_cast<int>(modele.Bulles.size()) && i < NombreArguments(); ++i)
        BoutonArgument(i)->setToolTip(Q(modele.Bulles[static_cast<size_t>(i)]));
    AppliqueDisposition();
}

TFenFmlAssistantTable::~TFenFmlAssistantTable() = default;

// Creates the widget for one model entry, sets its initial state and only then connects its change
// signal. Edit boxes, labels and previews are not connected, so typing in an edit box does not
// recompute the layout.
void TFenFmlAssistantTable::AjouteControle(const TControleAssistant& c, int indice)
{
    QWidget* widget = nullptr;
    QLabel* libelle = nullptr;
    const auto modifie = [this, indice] {
        if (EnChargement())
            return;
        AppliqueDisposition();
        ControleModifie(indice);
    };
    switch (c.Genre) {
    case GenreControle::Groupe: {
        auto* groupe = new QGroupBox(Q(c.Libelle));
        auto* grille = new QGridLayout(groupe);
        auto* boutons = new QButtonGroup(groupe);
        const int colonnes = (c.Options & DeuxColonnes) ? 2 : 1;
        // A radio's id is its element index, so checkedId gives the choice directly. With two
        // columns, element 3 lands in row 3 / 2 = 1, column 3 % 2 = 1. A Choix outside the
        // elements leaves nothing checked.
        for (int i = 0; i < static_cast<int>(c.Elements.size()); ++i) {
            auto* radio = new QRadioButton(Q(c.Elements[static_cast<size_t>(i)]));
            boutons->addButton(radio, i);
            grille->addWidget(radio, i / colonnes, i % colonnes);
            radio->setChecked(i == c.Choix);
        }
        connect(boutons, &QButtonGroup::idClicked, this, modifie);
        widget = groupe;
        break;
    }
    case GenreControle::Edition: {
        auto* edition = new QLineEdit(Q(c.Initial));
        if (c.Options & Chiffres)
            edition->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edition));
        if (c.Options & UnCaractere)
            edition->setMaxLength(1);
        if (c.Options & ADroite)
            edition->setAlignment(Qt::AlignRight);
        if (c.Options & Majuscules)
            ForceMajuscules(edition);
        widget = edition;
        break;
    }
    case GenreControle::Case: {
        auto* caseACocher = new QCheckBox(Q(c.Libelle));
        caseACocher->setChecked(c.Choix == 1);
        connect(caseACocher, &QCheckBox::toggled, this, modifie);
        widget = caseACocher;
        break;
    }
    case GenreControle::Liste:
    case GenreControle::ListeEditable: {
        auto* liste = new QComboBox;
        const bool editable = c.Genre == GenreControle::ListeEditable;
        liste->setEditable(editable);
        // Without this, pressing Enter would add the typed text to the list.
        if (editable)
            liste->setInsertPolicy(QComboBox::NoInsert);
        liste->addItems(Elements(c.Elements));
        // Filling an empty combo box selects its first item, so the start is set explicitly. An
        // editable list gets no selection, and its text is set after that because
        // setCurrentIndex(-1) clears the edit field.
        liste->setCurrentIndex(editable ? -1 : c.Choix);
        if (editable)
            liste->setEditText(Q(c.Initial));
        connect(liste, &QComboBox::currentIndexChanged, this, modifie);
        widget = liste;
        break;
    }
    case GenreControle::Libelle: {
        auto* texte = new QLabel(Q(c.Libelle));
        texte->setWordWrap(true);
        widget = texte;
        break;
    }
    case GenreControle::Apercu: {
        auto* memo = new QPlainTextEdit;
        memo->setReadOnly(true);
        widget = memo;
        break;
    }
    }
    widget->setObjectName(Q(c.Nom));
    const bool avecLibelle = (c.Genre == GenreControle::Edition || c.Genre == GenreControle::Liste ||
                              c.Genre == GenreControle::ListeEditable) &&
                             !c.Libelle.empty();
    if (avecLibelle) {
        libelle = new QLabel(Q(c.Libelle));
        libelle->setObjectName(Q(c.NomLibelle));
        libelle->setBuddy(widget);
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(libelle);
        ligne->addWidget(widget, 1);
        ZoneControles->addLayout(ligne);
    } else {
        ZoneControles->addWidget(widget);
    }
    // Hidden explicitly, so showing the dialog does not bring it back. AppliqueDisposition changes
    // it only if the entry has a SiControle; otherwise it stays hidden until a wizard shows it, as
    // TFenFmlVarGlobale does.
    if (c.Options & Cache) {
        widget->hide();
        if (libelle)
            libelle->hide();
    }
    // Both lists grow by one for every entry, with a null label where there is none, so an index
    // into modele_.Controles is valid for both.
    controles_.push_back(widget);
    libelles_.push_back(libelle);
}

QWidget* TFenFmlAssistantTable::Controle(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(controles_.size()) ? controles_[static_cast<size_t>(indice)]
                                                                       : nullptr;
}

QWidget* TFenFmlAssistantTable::Controle(std::string_view nom) const
{
    // An empty name matches nothing, so unnamed entries can be reached only by position; if a name
    // occurs twice, the first one wins.
    for (size_t i = 0; i < controles_.size(); ++i)
        if (!nom.empty() && modele_.Controles[i].Nom == nom)
            return controles_[i];
    return nullptr;
}

QLabel* TFenFmlAssistantTable::LibelleDe(std::string_view nom) const
{
    for (size_t i = 0; i < controles_.size(); ++i)
        if (!nom.empty() && modele_.Controles[i].Nom == nom)
            return libelles_[i];
    return nullptr;
}

// Reduces a control to one number: the checked radio's id or the list index, each -1 when nothing
// is selected; 1 or 0 for a check box; 0 for kinds that offer no choice. indice must be a valid
// control position.
int TFenFmlAssistantTable::Choix(int indice) const
{
    const QWidget* w = Controle(indice);
    switch (modele_.Controles[static_cast<size_t>(indice)].Genre) {
    case GenreControle::Groupe:
        return GroupeBoutons(w) ? GroupeBoutons(w)->checkedId() : -1;
    case GenreControle::Case:
        return static_cast<const QCheckBox*>(w)->isChecked() ? 1 : 0;
    case GenreControle::Liste:
    case GenreControle::ListeEditable:
        return static_cast<const QComboBox*>(w)->currentIndex();
    default:
        return 0;
    }
}

// Textes and Choix get one entry per control, in model order, even for kinds without text, so both
// can be read with the control's index. Hidden controls are included with the values they hold.
TSaisieAssistant TFenFmlAssistantTable::Saisie() const
{
    TSaisieAssistant saisie;
    saisie.Arguments = Arguments;
    for (int i = 0; i < static_cast<int>(controles_.size()); ++i) {
        const QWidget* w = controles_[static_cast<size_t>(i)];
        QString texte;
        if (const auto* edition = qobject_cast<const QLineEdit*>(w))
            texte = edition->text();
        else if (const auto* liste = qobject_cast<const QComboBox*>(w))
            texte = liste->currentText();
        saisie.Textes.push_back(plat::DepuisQString(texte));
        saisie.Choix.push_back(Choix(i));
    }
    return saisie;
}

void TFenFmlAssistantTable::AppliqueDisposition()
{
    // All choices are read before anything is shown or hidden, so every rule is judged on the same
    // state.
    std::vector<int> choix;
    for (int i = 0; i < static_cast<int>(controles_.size()); ++i)
        choix.push_back(Choix(i));
    for (int i = 0; i < static_cast<int>(controles_.size()); ++i) {
        if (modele_.Controles[static_cast<size_t>(i)].SiControle < 0)
            continue;
        const bool visible = ControleVisible(modele_, i, choix);
        controles_[static_cast<size_t>(i)]->setVisible(visible);
        if (QLabel* l = libelles_[static_cast<size_t>(i)])
            l->setVisible(visible);
    }
    for (int i = 0; i < NombreArguments(); ++i) {
        BoutonArgument(i)->setVisible(ArgumentVisible(modele_, i, choix));
        BoutonArgument(i)->setEnabled(ArgumentActif(modele_, i, choix));
    }
    if (const int hauteur = HauteurClient(modele_, choix); hauteur > 0)
        setFixedHeight(hauteur);
}

void TFenFmlAssistantTable::Compose(TCompositionAppel& appel)
{
    // An emptied box gets its initial text back in the dialog itself, where the user can see it.
    // This has to come before Saisie reads the texts.
    for (size_t i = 0; i < controles_.size(); ++i) {
        auto* edition = qobject_cast<QLineEdit*>(controles_[i]);
        if (edition && (modele_.Controles[i].Options & RemplitSiVide) && edition->text().isEmpty())
            edition->setText(Q(modele_.Controles[i].Initial));
    }
    ComposeModele(modele_, appel, Saisie());
}

// For a preview entry, Choix is the index of the argument it displays: one with Choix 1 is
// refreshed after argument 1 was edited and ignores argument 0. Several previews may show the same
// argument.
void TFenFmlAssistantTable::ArgumentModifie(int indice)
{
    for (size_t i = 0; i < controles_.size(); ++i) {
        if (modele_.Controles[i].Genre != GenreControle::Apercu || modele_.Controles[i].Choix != indice)
            continue;
        auto* memo = static_cast<QPlainTextEdit*>(controles_[i]);
        memo->clear();
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setPlainText(Q(Arguments[static_cast<size_t>(indice)]));
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
}

// --- Global variables

std::vector<std::string> ServiceFichiersQRBFormules::FichiersQRB()
{
    std::vector<std::string> fichiers;
    if (!DossierOuvert)
        return fichiers;
    const std::string dossier = JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config");
    TListeStrings trouves;
    TStructRepertoire arbre;
    if (!arbre.Parcourt(dossier, dossier, "*.qrb", &trouves, true))
        return fichiers;
    // Paths are cut down to the part below the folder, so sub\b.qrb remains of a file b.qrb in its
    // subfolder sub. The trailing backslash keeps a sibling folder such as config2 from matching;
    // a path that does not start with the prefix is kept whole.
    const std::string prefixe = dossier + "\\";
    for (int i = 0; i < trouves.DonneNombre(); ++i) {
        const std::string* f = trouves.DonneChaine(i);
        if (!f)
            continue;
        std::string nom = *f;
        if (nom.size() >= prefixe.size() && plat::EgalSansCasse(std::string_view(nom).substr(0, prefixe.size()), prefixe))
            nom.erase(0, prefixe.size());
        fichiers.push_back(std::move(nom));
    }
    return fichiers;
}

TFenFmlVarGlobale::TFenFmlVarGlobale(QWidget* proprietaire, std::string* retour)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#Var["))
{
    const std::vector<std::string> fichiers = plat::Service<ServiceFichiersQRBFormules>().FichiersQRB();
    bool declares = false;
    std::vector<std::string> noms = NomsVariablesGlobales(
        StructureQRBCourante, DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string(), fichiers, &declares);
    // Plain string order puts upper case before lower case: "Zeta" comes before "alpha".
    std::sort(noms.begin(), noms.end());
    auto* liste = static_cast<QComboBox*>(Controle("cboNomVariableGlobale"));
    {
        // The guard covers only the filling. No selection and an empty text make the user start
        // blank instead of on the first name.
        plat::TChargementDialogue chargement(*this);
        liste->addItems(Elements(noms));
        liste->setCurrentIndex(-1);
        liste->setEditText(QString());
    }
    if (!declares)
        return;
    // The index box, its label and the info lines appear only when the call above set declares.
    // These names must exist in the "#Var[" model, because the returned pointers are used
    // directly.
    for (const std::string_view nom : {"edtIndexValeur", "lblInfo1", "lblInfo2", "lblInfo3"})
        Controle(nom)->show();
    LibelleDe("edtIndexValeur")->show();
    resize(width(), 270);
}

// --- Counter

namespace {

// Positions in the control table of the "#Compteur[" model. They must follow its order, because
// the casts below rely on the kind of control found at each position.
constexpr int IndiceTable = 0, IndiceChamp = 1, IndiceChiffres = 2;

} // namespace

TFenFmlCompteur::TFenFmlCompteur(QWidget* proprietaire, std::string* retour, bool zonesEcrans)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#Compteur[")), zonesEcrans_(zonesEcrans)
{
    auto* tables = static_cast<QComboBox*>(Controle(IndiceTable));
    {
        // Without the guard, selecting a table here would already fill the field list through
        // ControleModifie; RemplitChamps is called once, just after.
        plat::TChargementDialogue chargement(*this);
        tables->addItems(Elements(TablesCompteur(GestionnaireBDD)));
        tables->setCurrentIndex(tables->count() ? 0 : -1);
    }
    RemplitChamps();
    // editingFinished comes on Enter or when the focus leaves, so the maximum is not recomputed at
    // each key. The direct call below sets the first text.
    connect(static_cast<QLineEdit*>(Controle(IndiceChiffres)), &QLineEdit::editingFinished, this,
            &TFenFmlCompteur::MetAJourMaximum);
    MetAJourMaximum();
}

TFenFmlCompteur::~TFenFmlCompteur() = default;

void TFenFmlCompteur::ControleModifie(int indice)
{
    if (indice == IndiceTable)
        RemplitChamps();
}

// Reloads the fields of the selected table. The old list is cleared first, so no field of the
// previous table can stay selected, and nothing is preselected, so the user has to choose. With no
// table the list stays empty.
void TFenFmlCompteur::RemplitChamps()
{
    auto* champs = static_cast<QComboBox*>(Controle(IndiceChamp));
    const QString table = static_cast<QComboBox*>(Controle(IndiceTable))->currentText();
    plat::TChargementDialogue chargement(*this);
    champs->clear();
    if (table.isEmpty())
        return;
    champs->addItems(Elements(ChampsCompteur(GestionnaireBDD, plat::DepuisQString(table))));
    champs->setCurrentIndex(-1);
}

// Shows the text MaximumCompteur returns for the digits typed, coloured by its level: red for
// Faible, olive for Moyen, green otherwise. The colour goes to WindowText, the palette role a
// label draws its text with.
void TFenFmlCompteur::MetAJourMaximum()
{
    const TMaximumCompteur maximum =
        MaximumCompteur(plat::DepuisQString(static_cast<QLineEdit*>(Controle(IndiceChiffres))->text()));
    auto* libelle = static_cast<QLabel*>(Controle("lblMaximumPossible"));
    libelle->setText(Q(maximum.Texte));
    const QColor couleur = maximum.Niveau == NiveauCompteur::Faible  ? QColor(255, 0, 0)
                           : maximum.Niveau == NiveauCompteur::Moyen ? QColor(128, 128, 0)
                                                                     : QColor(0, 128, 0);
    QPalette palette = libelle->palette();
    palette.setColor(QPalette::WindowText, couleur);
    libelle->setPalette(palette);
}

// Replaces the zone lists before the base class opens the nested editor. Without a selected table
// the click does nothing.
void TFenFmlCompteur::OuvreArgument(int indice)
{
    const QString table = static_cast<QComboBox*>(Controle(IndiceTable))->currentText();
    if (table.isEmpty())
        return;
    // Screens: the value zones of the current document; a scanner step: the target table's fields.
    zonesArgument_ = std::make_unique<TListeTabStrings>();
    // The list is a member because ZonesEcran and ZonesBDD only borrow it. It is rebuilt on each
    // click, since the table may have changed; the previous list is already destroyed here, so
    // both pointers must be set again below.
    if (zonesEcrans_) {
        if (StructureQRBCourante)
            StructureQRBCourante->RecenseZones(*zonesArgument_, false, false, false, false);
        zonesArgument_->TrieCroissant();
    } else if (GestionnaireBDD) {
        GestionnaireBDD->ListeChampsDetailles(*zonesArgument_, plat::DepuisQString(table), false);
    }
    // One of the two is set and the other is null. Without a document or a database, the list
    // handed on is empty but not null.
    ZonesEcran = zonesEcrans_ ? zonesArgument_.get() : nullptr;
    ZonesBDD = zonesEcrans_ ? nullptr : zonesArgument_.get();
    ZonesAscii = nullptr;
    TFenFmlAssistantTable::OuvreArgument(indice);
}

// --- Bar code

TFenFmlCodeBarre::TFenFmlCodeBarre(QWidget* proprietaire, std::string* retour, const TtplBlocQRB* traitement)
    : TFenFmlAssistantTable(proprietaire, retour, *ModeleAssistant("#CodeBarre["))
{
    auto* champs = static_cast<QComboBox*>(Controle("cboChampNoCodeBarre"));
    plat::TChargementDialogue chargement(*this);
    // The candidates depend on the document, the step being edited and the database; none is
    // preselected.
    champs->addItems(Elements(ChampsCodeBarre(StructureQRBCourante, traitement, GestionnaireBDD)));
    champs->setCurrentIndex(-1);
}

// --- Registry

namespace {

// The wizards that get the editor's three lists.
plat::TDialogueBase* AvecListes(const TModeleAssistant& modele, TDlgFormule& e, std::string* retour)
{
    // The editor is passed as owner, which is also how the wizard finds the settings it hands to
    // its nested editors. OuvreAssistant deletes the dialog.
    return new TFenFmlAssistantTable(&e, retour, modele, e.DonneZonesEcran(), e.DonneZonesBDD(), e.DonneZonesAscii());
}

} // namespace

// Returns a fresh list of prefix and factory pairs: one per model, then three more for the
// database functions. The factories read the editor and the document when a wizard is opened, not
// when it is registered, so their choices follow the state at that moment.
std::vector<std::pair<std::string, FabriqueAssistant>> AssistantsStandard()
{
    std::vector<std::pair<std::string, FabriqueAssistant>> assistants;
    for (const TModeleAssistant* m : ModelesAssistants()) {
        const std::string_view appel = m->Description.Appel;
        FabriqueAssistant fabrique;
        if (appel == "#Var[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* { return new TFenFmlVarGlobale(&e, r); };
        else if (appel == "#Compteur[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                // False only for a scanner step, whose argument editor then offers table fields
                // instead of screen zones.
                return new TFenFmlCompteur(&e, r, e.DonneTypePage() != TRAITEMENT_SCANNER);
            };
        else if (appel == "#CodeBarre[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                return new TFenFmlCodeBarre(&e, r, e.BlocTraitement);
            };
        else if (appel == "#ZoneModifieeOk[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                return new TFenFmlZoneModifieeOk(&e, r);
            };
        else if (appel == "#NbFichiersDansRepertoire[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                return new TFenFmlNbFichiersDansRepertoire(&e, e.DonneZonesEcran(), r);
            };
        else if (appel == "#FiltreEnCours[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                return new TFenFmlAffFiltreAdditionnel(&e, r);
            };
        else if (appel == "#SousComptage[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                // Null makes OuvreAssistant answer SansAssistant; "#SousTotal[" below does the
                // same.
                if (!StructureQRBCourante)
                    return nullptr;
                // Impression selects the wizard that works from the step alone; the other one also
                // takes the context block.
                if (StructureQRBCourante->Impression)
                    return new TFenFmlSousComptageBDD(&e, r, e.BlocTraitement);
                return new TFenFmlSousComptage(&e, e.BlocTraitement, e.BlocContexte, r);
            };
        else if (appel == "#SousTotal[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                if (!StructureQRBCourante)
                    return nullptr;
                if (StructureQRBCourante->Impression)
                    return new TFenFmlSousTotalBDD(&e, r, e.BlocTraitement);
                return new TFenFmlSousTotal(&e, e.BlocTraitement, e.BlocContexte, r);
            };
        else if (appel == "#RecupereValeurRAM[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                return new TFenFmlRecupereValeur(&e, e.BlocTraitement, e.BlocContexte, r);
            };
        else if (appel == "#CertificatAcces[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                return new TFenFmlCertificat(&e, e.DonneZonesEcran(), r);
            };
        else if (appel == "#Jointure[")
            fabrique = [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                return new TFenFmlJointure(&e, r, e.BlocTraitement, e.DonneZonesEcran(), e.DonneZonesBDD(),
                                           e.DonneZonesAscii());
            };
        else if (appel == "#FichierExiste[")
            fabrique = [m](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                // m is captured as a pointer, so the model must live as long as the registry. Only
                // the screen zones are passed; the other two lists stay null, for the nested
                // editors too.
                return new TFenFmlAssistantTable(&e, r, *m, e.DonneZonesEcran());
            };
        else if (appel == "#DefVar[")
            fabrique = [m](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
                return new TFenFmlAssistantTable(&e, r, *m, e.DonneZonesEcran(), e.DonneZonesBDD());
            };
        else
            fabrique = [m](TDlgFormule& e, std::string* r) { return AvecListes(*m, e, r); };
        assistants.emplace_back(std::string(appel), std::move(fabrique));
    }
    // The database lookup, count and total; in a cube's formulas (aggregate mode) the count and
    // total pick a column of the cube instead.
    assistants.emplace_back("#ChercheValeur[", [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
        // The constructor does not take the ASCII zones, so they are set separately, before the
        // wizard is run.
        auto* w = new TFenFmlChercheBDD(&e, r, e.BlocTraitement, FormuleEcranOrdinaire(e));
        w->FixeZonesAscii(e.DonneZonesAscii());
        return w;
    });
    assistants.emplace_back("#Comptage[", [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
        if (e.ModeAgregats)
            return new TFenFmlComptageCube(&e, r, e.DonneZonesBDD());
        auto* w = new TFenFmlComptageBDD(&e, r, e.BlocTraitement, FormuleEcranOrdinaire(e));
        w->FixeZonesAscii(e.DonneZonesAscii());
        return w;
    });
    assistants.emplace_back("#Total[", [](TDlgFormule& e, std::string* r) -> plat::TDialogueBase* {
        if (e.ModeAgregats)
            return new TFenFmlTotalCube(&e, r, e.DonneZonesEcran());
        auto* w = new TFenFmlTotalBDD(&e, r, e.BlocTraitement, FormuleEcranOrdinaire(e));
        w->FixeZonesAscii(e.DonneZonesAscii());
        return w;
    });
    return assistants;
}

void InscritAssistantsStandard()
{
    // Puts the standard factories back over replaced or removed ones; registrations for other
    // prefixes stay as they are.
    for (auto& [appel, fabrique] : AssistantsStandard())
        InscritAssistant(appel, std::move(fabrique));
}
