#include "zones/qt/FParametresFichierUploade.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ListesUpload.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesBouton.h"
#include "zones/TextesInspecteur.h"
#include "zones/qt/OutilsControlesQt.h"

namespace tb = textes::zones::bouton;

namespace {

QLineEdit* Saisie(bool chiffres = false)
{
    auto* e = new QLineEdit;
    if (chiffres)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QComboBox* Liste(const char* nom)
{
    auto* c = new QComboBox;
    c->setObjectName(nom);
    return c;
}

std::string Texte(const QLineEdit* e)
{
    return plat::DepuisQString(e->text());
}

// The selected entry ("" without selection).
std::string Choisi(const QComboBox* c)
{
    return c->currentIndex() < 0 ? std::string() : plat::DepuisQString(c->currentText());
}

// Entries kept in alphabetical order without regard to case, an empty one first when asked.
void RemplitListe(QComboBox* c, const std::vector<std::string>& entrees, bool videEnTete = false)
{
    QStringList l;
    for (const std::string& e : entrees)
        l << plat::VersQString(e);
    l.sort(Qt::CaseInsensitive);
    if (videEnTete)
        l.prepend(QString());
    c->clear();
    c->addItems(l);
    c->setCurrentIndex(-1);
}

// Selects the stored text (case ignored); else the first entry when `premier`, else none.
void Selectionne(QComboBox* c, const std::string& texte, bool premier)
{
    const int i = c->findText(plat::VersQString(texte), Qt::MatchFixedString);
    c->setCurrentIndex(i >= 0 ? i : (premier && c->count() > 0 ? 0 : -1));
}

QWidget* LigneLibelle(std::string_view libelle, QWidget* controle)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(TexteZoneQt(libelle)));
    l->addWidget(controle, 1);
    return w;
}

QGroupBox* Choix(QRadioButton* a, QRadioButton* b, QButtonGroup* groupe, std::string_view titre = {})
{
    auto* g = new QGroupBox(TexteZoneQt(titre));
    auto* l = new QVBoxLayout(g);
    l->addWidget(a);
    l->addWidget(b);
    groupe->addButton(a, 0);
    groupe->addButton(b, 1);
    return g;
}

} // namespace

TFenParametresFichierUploade::TFenParametresFichierUploade(QWidget* proprietaire, TParamValeurInspecteur* ligne)
    : plat::TDialogueBase(proprietaire), ligne_(ligne)
{
    Construit();
    {
        plat::TChargementDialogue chargement(*this);
        Remplit();
    }
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbRepertoire, rbTable})
        ConnecteModification(b, &QAbstractButton::clicked, [this] { grpDestinationFichierClick(); });
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbMiseAJourFiche, rbCreationEnregistrement})
        ConnecteModification(b, &QAbstractButton::clicked, [this] { grpTypeMiseAJourClick(); });
    ConnecteModification(cboRepDestinationBase, &QComboBox::activated, [this] { grpDestinationFichierClick(); });
    ConnecteModification(cboTableBDD, &QComboBox::activated, [this] { cboTableBDDChange(); });
    ConnecteModification(cacAjustementTailleImage, &QCheckBox::clicked, [this] { cacTailleClick(); });
    ConnecteModification(cacCreationVignette, &QCheckBox::clicked, [this] { cacTailleClick(); });
    connect(cacRetoucheImage, &QCheckBox::clicked, this, &TFenParametresFichierUploade::cacRetoucheImageClick);
    connect(btnRepDestinationRelatif, &QPushButton::clicked, this,
            &TFenParametresFichierUploade::btnRepDestinationRelatifClick);
    connect(btnRepertoireVignette, &QPushButton::clicked, this,
            &TFenParametresFichierUploade::btnRepertoireVignetteClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenParametresFichierUploade::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenParametresFichierUploade::reject);
}

void TFenParametresFichierUploade::Construit()
{
    setWindowTitle(TexteZoneQt(tb::TitreUploadDialogue));
    rbRepertoire = new QRadioButton(TexteZoneQt(tb::DestinationRepertoire));
    rbRepertoire->setObjectName("rbRepertoire");
    rbTable = new QRadioButton(TexteZoneQt(tb::DestinationTable));
    rbTable->setObjectName("rbTable");
    cboRepDestinationBase = Liste("cboRepDestinationBase");
    btnRepDestinationRelatif = new QPushButton(TexteZoneQt(tb::RepertoireRelatif));
    btnRepDestinationRelatif->setObjectName("btnRepDestinationRelatif");
    memoRepDestinationRelatif = new QPlainTextEdit;
    memoRepDestinationRelatif->setObjectName("memoRepDestinationRelatif");
    memoRepDestinationRelatif->setReadOnly(true);
    memoRepDestinationRelatif->setMaximumHeight(50);
    pnlRepertoire = new QWidget;
    pnlRepertoire->setObjectName("pnlRepertoire");
    auto* r = new QVBoxLayout(pnlRepertoire);
    r->addWidget(LigneLibelle(tb::RepertoireBase, cboRepDestinationBase));
    r->addWidget(btnRepDestinationRelatif);
    r->addWidget(memoRepDestinationRelatif);

    cboTableBDD = Liste("cboTableBDD");
    cboChampBinaire = Liste("cboChampBinaire");
    cboChampNomFichier = Liste("cboChampNomFichier");
    cboChampTailleFichier = Liste("cboChampTailleFichier");
    cboChampTypeFichier = Liste("cboChampTypeFichier");
    cboChampDateFichier = Liste("cboChampDateFichier");
    rbMiseAJourFiche = new QRadioButton(TexteZoneQt(tb::MiseAJourFiche));
    rbMiseAJourFiche->setObjectName("rbMiseAJourFiche");
    rbCreationEnregistrement = new QRadioButton(TexteZoneQt(tb::CreationEnregistrement));
    rbCreationEnregistrement->setObjectName("rbCreationEnregistrement");
    pnlChampsInitialises = new QGroupBox(TexteZoneQt(tb::ChampsInitialises));
    pnlChampsInitialises->setObjectName("pnlChampsInitialises");
    auto* grille = new QGridLayout(pnlChampsInitialises);
    for (int i = 0; i < 12; ++i) {
        const auto k = static_cast<size_t>(i);
        cboChampInitialise[k] = Liste("cboChampInitialise");
        cboValeurInitialisee[k] = Liste("cboValeurInitialisee");
        grille->addWidget(new QLabel(QString::number(i + 1)), i, 0);
        grille->addWidget(cboChampInitialise[k], i, 1);
        grille->addWidget(cboValeurInitialisee[k], i, 2);
    }
    pnlTable = new QWidget;
    pnlTable->setObjectName("pnlTable");
    auto* t = new QFormLayout(pnlTable);
    t->addRow(TexteZoneQt(tb::Table), cboTableBDD);
    t->addRow(TexteZoneQt(tb::ChampContenu), cboChampBinaire);
    t->addRow(TexteZoneQt(tb::ChampNom), cboChampNomFichier);
    t->addRow(TexteZoneQt(tb::ChampTaille), cboChampTailleFichier);
    t->addRow(TexteZoneQt(tb::ChampType), cboChampTypeFichier);
    t->addRow(TexteZoneQt(tb::ChampDate), cboChampDateFichier);
    t->addRow(Choix(rbMiseAJourFiche, rbCreationEnregistrement, new QButtonGroup(this), tb::TypeMiseAJour));
    auto* defilement = new QScrollArea;
    defilement->setWidgetResizable(true);
    defilement->setWidget(pnlChampsInitialises);
    t->addRow(defilement);
    auto* destination = new QWidget;
    auto* d = new QVBoxLayout(destination);
    d->addWidget(Choix(rbRepertoire, rbTable, new QButtonGroup(this)));
    d->addWidget(pnlRepertoire);
    d->addWidget(pnlTable);
    d->addStretch();

    cboAfficheObjetSaisie = Liste("cboAfficheObjetSaisie");
    cboAfficheObjetImage = Liste("cboAfficheObjetImage");
    cboAfficheObjetListeFichiers = Liste("cboAfficheObjetListeFichiers");
    cboActualiseListeStandard = Liste("cboActualiseListeStandard");
    ligneObjetSaisie = LigneLibelle(tb::ObjetSaisie, cboAfficheObjetSaisie);
    ligneObjetSaisie->setObjectName("ligneObjetSaisie");
    ligneObjetImage = LigneLibelle(tb::ObjetImage, cboAfficheObjetImage);
    ligneObjetImage->setObjectName("ligneObjetImage");
    ligneObjetListeFichiers = LigneLibelle(tb::ObjetListeFichiers, cboAfficheObjetListeFichiers);
    ligneObjetListeFichiers->setObjectName("ligneObjetListeFichiers");
    ligneListeStandard = LigneLibelle(tb::ListeStandard, cboActualiseListeStandard);
    ligneListeStandard->setObjectName("ligneListeStandard");
    auto* affichage = new QWidget;
    auto* a = new QVBoxLayout(affichage);
    for (QWidget* w : {ligneObjetSaisie, ligneObjetImage, ligneObjetListeFichiers, ligneListeStandard})
        a->addWidget(w);
    a->addStretch();

    edtExtensionsAutorisees = Saisie();
    edtExtensionsAutorisees->setObjectName("edtExtensionsAutorisees");
    edtLimiteTaille = Saisie(true);
    edtLimiteTaille->setObjectName("edtLimiteTaille");
    cacAutorisationRenommerOk = new QCheckBox(TexteZoneQt(tb::Renommer));
    cacAutorisationRenommerOk->setObjectName("cacAutorisationRenommerOk");
    cboIdConteneurDragDrop = Liste("cboIdConteneurDragDrop");
    lblTelechargementMultiple = new QLabel;
    lblTelechargementMultiple->setObjectName("lblTelechargementMultiple");
    lblTelechargementMultiple->setWordWrap(true);
    auto* options = new QWidget;
    auto* o = new QFormLayout(options);
    o->addRow(TexteZoneQt(tb::Extensions), edtExtensionsAutorisees);
    o->addRow(TexteZoneQt(tb::LimiteTaille), edtLimiteTaille);
    o->addRow(cacAutorisationRenommerOk);
    o->addRow(TexteZoneQt(tb::ConteneurDragDrop), cboIdConteneurDragDrop);
    o->addRow(lblTelechargementMultiple);

    cacAjustementTailleImage = new QCheckBox(TexteZoneQt(tb::Ajustement));
    cacAjustementTailleImage->setObjectName("cacAjustementTailleImage");
    edtLargeurAjustement = Saisie(true);
    edtLargeurAjustement->setObjectName("edtLargeurAjustement");
    edtHauteurAjustement = Saisie(true);
    edtHauteurAjustement->setObjectName("edtHauteurAjustement");
    cacCreationVignette = new QCheckBox(TexteZoneQt(tb::CreationVignette));
    cacCreationVignette->setObjectName("cacCreationVignette");
    edtLargeurVignette = Saisie(true);
    edtLargeurVignette->setObjectName("edtLargeurVignette");
    edtHauteurVignette = Saisie(true);
    edtHauteurVignette->setObjectName("edtHauteurVignette");
    edtRepBaseVignette = Saisie();
    edtRepBaseVignette->setObjectName("edtRepBaseVignette");
    edtRepBaseVignette->setEnabled(false);
    btnRepertoireVignette = new QPushButton(TexteZoneQt(tb::RepertoireVignette));
    btnRepertoireVignette->setObjectName("btnRepertoireVignette");
    memoRepertoireVignette = new QPlainTextEdit;
    memoRepertoireVignette->setObjectName("memoRepertoireVignette");
    memoRepertoireVignette->setReadOnly(true);
    memoRepertoireVignette->setMaximumHeight(50);
    pnlRepertoireVignette = new QWidget;
    pnlRepertoireVignette->setObjectName("pnlRepertoireVignette");
    auto* rv = new QVBoxLayout(pnlRepertoireVignette);
    rv->addWidget(LigneLibelle(tb::RepertoireBaseVignette, edtRepBaseVignette));
    rv->addWidget(btnRepertoireVignette);
    rv->addWidget(memoRepertoireVignette);
    pnlChampsVignette = new QWidget;
    pnlChampsVignette->setObjectName("pnlChampsVignette");
    auto* cv = new QFormLayout(pnlChampsVignette);
    const char* noms[] = {"cboChampContenuVignette", "cboChampNomVignette", "cboChampTailleVignette",
                          "cboChampTypeVignette", "cboChampDateVignette"};
    const std::string_view libelles[] = {tb::ChampContenu, tb::ChampNom, tb::ChampTaille, tb::ChampType, tb::ChampDate};
    for (size_t i = 0; i < cboChampsVignette.size(); ++i) {
        cboChampsVignette[i] = Liste(noms[i]);
        cv->addRow(TexteZoneQt(libelles[i]), cboChampsVignette[i]);
    }
    cacRetoucheImage = new QCheckBox(TexteZoneQt(tb::Retouche));
    cacRetoucheImage->setObjectName("cacRetoucheImage");
    auto* images = new QWidget;
    auto* im = new QFormLayout(images);
    im->addRow(cacAjustementTailleImage);
    im->addRow(TexteZoneQt(tb::Largeur), edtLargeurAjustement);
    im->addRow(TexteZoneQt(tb::Hauteur), edtHauteurAjustement);
    im->addRow(cacCreationVignette);
    im->addRow(TexteZoneQt(tb::Largeur), edtLargeurVignette);
    im->addRow(TexteZoneQt(tb::Hauteur), edtHauteurVignette);
    im->addRow(pnlRepertoireVignette);
    im->addRow(pnlChampsVignette);
    im->addRow(cacRetoucheImage);

    Onglets = new QTabWidget;
    Onglets->setObjectName("Onglets");
    Onglets->addTab(destination, TexteZoneQt(tb::OngletDestination));
    Onglets->addTab(affichage, TexteZoneQt(tb::OngletAffichage));
    Onglets->addTab(options, TexteZoneQt(tb::OngletOptions));
    Onglets->addTab(images, TexteZoneQt(tb::OngletImages));
    btnOK = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonOk));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonAnnuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Onglets);
    l->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    resize(640, 560);
}

void TFenParametresFichierUploade::Remplit()
{
    const TUploadLigne& r = ligne_->Upload;
    (r.TypeMiseAJour ? rbCreationEnregistrement : rbMiseAJourFiche)->setChecked(true);
    repRelatif_ = r.RepDestinationRelatif;
    (r.FichierDansTable ? rbTable : rbRepertoire)->setChecked(true);
    RemplitListe(cboRepDestinationBase, JetonsRepertoireBase(ParamGeneraux, false));
    Selectionne(cboRepDestinationBase, r.RepDestinationBase, true);
    memoRepDestinationRelatif->setPlainText(plat::VersQString(repRelatif_));

    RemplitListe(cboTableBDD, GestionnaireBDD ? TablesUpload(*GestionnaireBDD) : std::vector<std::string>());
    Selectionne(cboTableBDD, r.TableUpload, true);
    cboTableBDDChange();

    TListeTabStrings zones;
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, false, false, true, true);
    std::vector<std::string> ids, saisies, images, listes;
    for (int i = 0; i < zones.DonneNombre(); ++i) {
        const std::string* id = zones.DonneCellule(i, 0);
        const std::string* type = zones.DonneCellule(i, 1);
        if (!id)
            continue;
        ids.push_back(*id);
        const std::string t = type ? *type : std::string();
        if (t == "Saisie")
            saisies.push_back(*id);
        else if (t == "Image")
            images.push_back(*id);
        else if (t == "Liste fichiers")
            listes.push_back(*id);
    }
    for (QComboBox* c : cboValeurInitialisee)
        RemplitListe(c, ids, true);
    RemplitListe(cboAfficheObjetSaisie, saisies, true);
    RemplitListe(cboAfficheObjetImage, images, true);
    RemplitListe(cboAfficheObjetListeFichiers, listes, true);
    Selectionne(cboAfficheObjetSaisie, r.AfficheObjetSaisie, false);
    Selectionne(cboAfficheObjetImage, r.AfficheObjetImage, false);
    Selectionne(cboAfficheObjetListeFichiers, r.AfficheObjetListeFichiers, false);
    Selectionne(cboChampBinaire, r.ChampBinaire, true);
    Selectionne(cboChampNomFichier, r.ChampNomFichier, true);
    Selectionne(cboChampTailleFichier, r.ChampTailleFichier, true);
    Selectionne(cboChampTypeFichier, r.ChampTypeFichier, true);
    Selectionne(cboChampDateFichier, r.ChampDateFichier, true);
    for (size_t i = 0; i < cboChampInitialise.size(); ++i) {
        Selectionne(cboChampInitialise[i], r.ChampsInitialises[2 * i], true);
        Selectionne(cboValeurInitialisee[i], r.ChampsInitialises[2 * i + 1], true);
    }

    cacAjustementTailleImage->setChecked(r.AjustementTailleImage);
    edtLargeurAjustement->setText(plat::VersQString(r.LargeurAjustement));
    edtHauteurAjustement->setText(plat::VersQString(r.HauteurAjustement));
    cacCreationVignette->setChecked(r.CreationVignette);
    edtLargeurVignette->setText(plat::VersQString(r.LargeurVignette));
    edtHauteurVignette->setText(plat::VersQString(r.HauteurVignette));
    repVignette_ = r.RepertoireVignette;
    const std::array<const std::string*, 5> vignette = {&r.ChampContenuVignette, &r.ChampNomVignette,
                                                        &r.ChampTailleVignette, &r.ChampTypeVignette,
                                                        &r.ChampDateVignette};
    for (size_t i = 0; i < vignette.size(); ++i)
        Selectionne(cboChampsVignette[i], *vignette[i], false);
    memoRepertoireVignette->setPlainText(plat::VersQString(repVignette_));
    cacRetoucheImage->setChecked(r.RetoucheImage);

    std::vector<std::string> listesStandard;
    if (StructureQRBCourante) {
        for (const TtplBlocQRB* b : StructureQRBCourante->ListeBlocs("tpl_traitement")) {
            bool present = false;
            const std::string type = StructureQRBCourante->LitConfig(b, "TypeTraitement", &present);
            if (present && (type == TexteTypeTraitement(TRAITEMENT_LISTE_STANDARD) ||
                type == TexteTypeTraitement(TRAITEMENT_LISTE_AVANCEE)))
                listesStandard.push_back(StructureQRBCourante->LitConfig(b, "NomCle"));
        }
    }
    RemplitListe(cboActualiseListeStandard, listesStandard);
    Selectionne(cboActualiseListeStandard, r.ActualiseListeStandard, false);

    edtLimiteTaille->setText(plat::VersQString(r.LimiteTaille));
    edtExtensionsAutorisees->setText(plat::VersQString(r.ExtensionsAutorisees));
    cacAutorisationRenommerOk->setChecked(r.AutorisationRenommerOk);
    std::vector<std::string> conteneurs;
    if (ligne_->BlocQRB) {
        TListeTabStrings c;
        ligne_->BlocQRB->RecenseConteneurs(c, false);
        for (int i = 0; i < c.DonneNombre(); ++i)
            if (const std::string* id = c.DonneCellule(i, 0))
                conteneurs.push_back(*id);
    }
    RemplitListe(cboIdConteneurDragDrop, conteneurs, true);
    Selectionne(cboIdConteneurDragDrop, r.IdConteneurDragDrop, false);

    Onglets->setCurrentIndex(0);
    grpDestinationFichierClick();
    grpTypeMiseAJourClick();
    cacRetoucheImageClick();
    cacTailleClick();
}

void TFenParametresFichierUploade::cboTableBDDChange()
{
    const TChampsUpload c = GestionnaireBDD ? ChampsUpload(*GestionnaireBDD, Choisi(cboTableBDD)) : TChampsUpload();
    RemplitListe(cboChampBinaire, c.contenus);
    RemplitListe(cboChampsVignette[0], c.contenus);
    RemplitListe(cboChampNomFichier, c.noms);
    RemplitListe(cboChampsVignette[1], c.noms);
    RemplitListe(cboChampTypeFichier, c.types);
    RemplitListe(cboChampsVignette[3], c.types);
    for (QComboBox* v : cboValeurInitialisee)
        v->setCurrentIndex(v->count() > 0 ? 0 : -1);
    for (QComboBox* i : cboChampInitialise)
        RemplitListe(i, c.initialises, true);
    RemplitListe(cboChampTailleFichier, c.tailles);
    RemplitListe(cboChampsVignette[2], c.tailles);
    RemplitListe(cboChampDateFichier, c.dates);
    RemplitListe(cboChampsVignette[4], c.dates);
}

void TFenParametresFichierUploade::grpDestinationFichierClick()
{
    const bool table = rbTable->isChecked();
    pnlRepertoire->setVisible(!table);
    pnlTable->setVisible(table);
    edtRepBaseVignette->setText(cboRepDestinationBase->currentText());
    pnlRepertoireVignette->setVisible(!table);
    pnlChampsVignette->setVisible(table);
    ligneObjetSaisie->setVisible(!table);
    ligneObjetImage->setVisible(!table);
    ligneObjetListeFichiers->setVisible(!table);
    ligneListeStandard->setVisible(table);
    if (table && !EnChargement())
        grpTypeMiseAJourClick();
}

void TFenParametresFichierUploade::grpTypeMiseAJourClick()
{
    if (!rbTable->isChecked())
        return;
    if (rbCreationEnregistrement->isChecked()) {
        cboTableBDD->setEnabled(true);
        pnlChampsInitialises->setVisible(true);
        ligneListeStandard->setVisible(true);
        ligneObjetImage->setVisible(false);
        return;
    }
    cboTableBDD->setEnabled(false);
    pnlChampsInitialises->setVisible(false);
    ligneListeStandard->setVisible(false);
    ligneObjetImage->setVisible(true);
    std::string table;
    if (StructureQRBCourante) {
        table = StructureQRBCourante->LitConfig(ligne_->BlocQRB, "TableBDD");
        if (table.empty())
            if (const TtplBlocQRB* f = StructureQRBCourante->TrouveTraitementFormStandard())
                table = StructureQRBCourante->LitConfig(f, "TableBDD");
    }
    if (table.empty()) {
        rbCreationEnregistrement->setChecked(true);
        grpTypeMiseAJourClick();
        plat::Messages().Information(textes::inspecteur::TitreInformation, tb::MsgFormulaireStandard);
        return;
    }
    table = plat::MinusculesAnsi(table);
    if (table != Choisi(cboTableBDD)) {
        cboTableBDD->setCurrentIndex(cboTableBDD->findText(plat::VersQString(table), Qt::MatchFixedString));
        cboTableBDDChange();
    }
}

void TFenParametresFichierUploade::cacTailleClick()
{
    const bool ajustement = cacAjustementTailleImage->isChecked();
    edtLargeurAjustement->setEnabled(ajustement);
    edtHauteurAjustement->setEnabled(ajustement);
    const bool vignette = cacCreationVignette->isChecked();
    edtLargeurVignette->setEnabled(vignette);
    edtHauteurVignette->setEnabled(vignette);
    btnRepertoireVignette->setEnabled(vignette);
}

void TFenParametresFichierUploade::cacRetoucheImageClick()
{
    lblTelechargementMultiple->setText(
        TexteZoneQt(cacRetoucheImage->isChecked() ? tb::MultipleDesactive : tb::MultipleActive));
}

bool TFenParametresFichierUploade::EditeFormule(std::string& formule, bool avecBlocs)
{
    TParamValeurInspecteur ligne;
    ligne.ZonesEcran = ligne_->ZonesEcran;
    if (avecBlocs) {
        ligne.BlocContexte = ligne_->BlocContexte;
        ligne.BlocQRB = ligne_->BlocQRB;
    }
    return AppelleEditeurInspecteur(NomsEditeurs::TDlgFormule, ligne, textes::inspecteur::TypeFormule, formule, {},
                                    this);
}

void TFenParametresFichierUploade::btnRepDestinationRelatifClick()
{
    if (EditeFormule(repRelatif_, false))
        memoRepDestinationRelatif->setPlainText(plat::VersQString(repRelatif_));
}

void TFenParametresFichierUploade::btnRepertoireVignetteClick()
{
    if (EditeFormule(repVignette_, true))
        memoRepertoireVignette->setPlainText(plat::VersQString(repVignette_));
}

void TFenParametresFichierUploade::btnOKClick()
{
    TUploadLigne& r = ligne_->Upload;
    r.FichierDansTable = rbTable->isChecked();
    if (r.FichierDansTable) {
        r.TableUpload = Choisi(cboTableBDD);
        r.ChampBinaire = Choisi(cboChampBinaire);
        r.ChampNomFichier = Choisi(cboChampNomFichier);
        r.ChampTailleFichier = Choisi(cboChampTailleFichier);
        r.ChampTypeFichier = Choisi(cboChampTypeFichier);
        r.ChampDateFichier = Choisi(cboChampDateFichier);
        r.TypeMiseAJour = rbCreationEnregistrement->isChecked();
        for (size_t i = 0; i < cboChampInitialise.size(); ++i) {
            r.ChampsInitialises[2 * i] = r.TypeMiseAJour ? Choisi(cboChampInitialise[i]) : std::string();
            r.ChampsInitialises[2 * i + 1] = r.TypeMiseAJour ? Choisi(cboValeurInitialisee[i]) : std::string();
        }
        r.RepDestinationRelatif.clear();
        r.RepDestinationBase.clear();
        r.AfficheObjetSaisie.clear();
        r.AfficheObjetListeFichiers.clear();
        r.ActualiseListeStandard = Choisi(cboActualiseListeStandard);
    } else {
        r.RepDestinationRelatif = repRelatif_;
        r.RepDestinationBase = Choisi(cboRepDestinationBase);
        for (std::string* s : {&r.TableUpload, &r.ChampBinaire, &r.ChampNomFichier, &r.ChampTailleFichier,
                               &r.ChampTypeFichier, &r.ChampDateFichier})
            s->clear();
        r.TypeMiseAJour = true;
        for (std::string& s : r.ChampsInitialises)
            s.clear();
        r.AfficheObjetListeFichiers = Choisi(cboAfficheObjetListeFichiers);
        r.AfficheObjetSaisie = Choisi(cboAfficheObjetSaisie);
        r.ActualiseListeStandard.clear();
    }
    r.AfficheObjetImage = Choisi(cboAfficheObjetImage);
    r.AjustementTailleImage = cacAjustementTailleImage->isChecked();
    r.HauteurAjustement = Texte(edtHauteurAjustement);
    r.LargeurAjustement = Texte(edtLargeurAjustement);
    r.CreationVignette = cacCreationVignette->isChecked();
    r.LargeurVignette = Texte(edtLargeurVignette);
    r.HauteurVignette = Texte(edtHauteurVignette);
    r.RepertoireVignette = repVignette_;
    r.RetoucheImage = cacRetoucheImage->isChecked();
    std::string* vignette[] = {&r.ChampContenuVignette, &r.ChampNomVignette, &r.ChampTailleVignette,
                               &r.ChampTypeVignette, &r.ChampDateVignette};
    for (size_t i = 0; i < cboChampsVignette.size(); ++i)
        *vignette[i] = Choisi(cboChampsVignette[i]);
    r.IdConteneurDragDrop = Choisi(cboIdConteneurDragDrop);
    const std::string limite = Texte(edtLimiteTaille);
    r.LimiteTaille = limite == "0" ? std::string() : limite;
    r.ExtensionsAutorisees = Texte(edtExtensionsAutorisees);
    r.AutorisationRenommerOk = cacAutorisationRenommerOk->isChecked();
    accept();
}
