#include "zones/qt/FParametresFichierUploade.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TextesBouton.h"
#include "zones/qt/OutilsControlesQt.h"

namespace tb = textes::zones::bouton;

namespace {

QLineEdit* Saisie(bool chiffres = false)
{
    auto* e = new QLineEdit;
    if (chiffres)
        e->setValidator(new QIntValidator(0, 999999999, e));
    return e;
}

std::string Texte(const QLineEdit* e)
{
    return plat::DepuisQString(e->text());
}

void Affiche(QLineEdit* e, const std::string& texte)
{
    e->setText(plat::VersQString(texte));
}

// Two radio buttons in one exclusive group, stacked.
QGroupBox* Choix(QRadioButton* a, QRadioButton* b, QObject* parent)
{
    auto* g = new QGroupBox;
    auto* l = new QVBoxLayout(g);
    l->addWidget(a);
    l->addWidget(b);
    auto* groupe = new QButtonGroup(parent);
    groupe->addButton(a);
    groupe->addButton(b);
    return g;
}

} // namespace

TFenParametresFichierUploade::TFenParametresFichierUploade(QWidget* proprietaire, TParamValeurInspecteur* ligne)
    : plat::TDialogueBase(proprietaire), ligne_(ligne)
{
    setWindowTitle(TexteZoneQt(tb::TitreUploadDialogue));
    rbRepertoire = new QRadioButton(TexteZoneQt(tb::DestinationRepertoire));
    rbTable = new QRadioButton(TexteZoneQt(tb::DestinationTable));
    edtRepDestinationBase = Saisie();
    edtRepDestinationRelatif = Saisie();
    edtTableBDD = Saisie();
    edtChampBinaire = Saisie();
    edtChampNomFichier = Saisie();
    edtChampTailleFichier = Saisie();
    edtChampTypeFichier = Saisie();
    edtChampDateFichier = Saisie();
    rbMiseAJourFiche = new QRadioButton(TexteZoneQt(tb::MiseAJourFiche));
    rbCreationEnregistrement = new QRadioButton(TexteZoneQt(tb::CreationEnregistrement));

    auto* destination = new QWidget;
    auto* d = new QFormLayout(destination);
    d->addRow(Choix(rbRepertoire, rbTable, this));
    d->addRow(TexteZoneQt(tb::RepertoireBase), edtRepDestinationBase);
    d->addRow(TexteZoneQt(tb::RepertoireRelatif), edtRepDestinationRelatif);
    d->addRow(TexteZoneQt(tb::Table), edtTableBDD);
    d->addRow(TexteZoneQt(tb::ChampContenu), edtChampBinaire);
    d->addRow(TexteZoneQt(tb::ChampNom), edtChampNomFichier);
    d->addRow(TexteZoneQt(tb::ChampTaille), edtChampTailleFichier);
    d->addRow(TexteZoneQt(tb::ChampType), edtChampTypeFichier);
    d->addRow(TexteZoneQt(tb::ChampDate), edtChampDateFichier);
    d->addRow(Choix(rbMiseAJourFiche, rbCreationEnregistrement, this));
    auto* paires = new QGroupBox(TexteZoneQt(tb::ChampsInitialises));
    auto* grille = new QGridLayout(paires);
    for (int i = 0; i < 12; ++i) {
        const auto k = static_cast<size_t>(i);
        edtChampInitialise[k] = Saisie();
        edtValeurInitialisee[k] = Saisie();
        grille->addWidget(new QLabel(QString::number(i + 1)), i, 0);
        grille->addWidget(edtChampInitialise[k], i, 1);
        grille->addWidget(edtValeurInitialisee[k], i, 2);
    }
    d->addRow(paires);

    edtAfficheObjetSaisie = Saisie();
    edtAfficheObjetImage = Saisie();
    edtAfficheObjetListeFichiers = Saisie();
    edtActualiseListeStandard = Saisie();
    auto* affichage = new QWidget;
    auto* a = new QFormLayout(affichage);
    a->addRow(TexteZoneQt(tb::ObjetSaisie), edtAfficheObjetSaisie);
    a->addRow(TexteZoneQt(tb::ObjetImage), edtAfficheObjetImage);
    a->addRow(TexteZoneQt(tb::ObjetListeFichiers), edtAfficheObjetListeFichiers);
    a->addRow(TexteZoneQt(tb::ListeStandard), edtActualiseListeStandard);

    edtExtensionsAutorisees = Saisie();
    edtLimiteTaille = Saisie(true);
    cacAutorisationRenommerOk = new QCheckBox(TexteZoneQt(tb::Renommer));
    edtIdConteneurDragDrop = Saisie();
    auto* options = new QWidget;
    auto* o = new QFormLayout(options);
    o->addRow(TexteZoneQt(tb::Extensions), edtExtensionsAutorisees);
    o->addRow(TexteZoneQt(tb::LimiteTaille), edtLimiteTaille);
    o->addRow(cacAutorisationRenommerOk);
    o->addRow(TexteZoneQt(tb::ConteneurDragDrop), edtIdConteneurDragDrop);

    cacAjustementTailleImage = new QCheckBox(TexteZoneQt(tb::Ajustement));
    edtLargeurAjustement = Saisie(true);
    edtHauteurAjustement = Saisie(true);
    cacCreationVignette = new QCheckBox(TexteZoneQt(tb::CreationVignette));
    edtLargeurVignette = Saisie(true);
    edtHauteurVignette = Saisie(true);
    edtRepertoireVignette = Saisie();
    auto* champsVignette = new QHBoxLayout;
    for (QLineEdit*& e : edtChampsVignette) {
        e = Saisie();
        champsVignette->addWidget(e);
    }
    cacRetoucheImage = new QCheckBox(TexteZoneQt(tb::Retouche));
    auto* images = new QWidget;
    auto* im = new QFormLayout(images);
    im->addRow(cacAjustementTailleImage);
    im->addRow(TexteZoneQt(tb::Largeur), edtLargeurAjustement);
    im->addRow(TexteZoneQt(tb::Hauteur), edtHauteurAjustement);
    im->addRow(cacCreationVignette);
    im->addRow(TexteZoneQt(tb::Largeur), edtLargeurVignette);
    im->addRow(TexteZoneQt(tb::Hauteur), edtHauteurVignette);
    im->addRow(TexteZoneQt(tb::RepertoireVignette), edtRepertoireVignette);
    im->addRow(TexteZoneQt(tb::ChampsVignette), champsVignette);
    im->addRow(cacRetoucheImage);

    Onglets = new QTabWidget;
    Onglets->addTab(destination, TexteZoneQt(tb::OngletDestination));
    Onglets->addTab(affichage, TexteZoneQt(tb::OngletAffichage));
    Onglets->addTab(options, TexteZoneQt(tb::OngletOptions));
    Onglets->addTab(images, TexteZoneQt(tb::OngletImages));
    btnOK = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonOk));
    btnAnnuler = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonAnnuler));
    btnOK->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Onglets);
    l->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    Remplit();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbRepertoire, rbTable, rbMiseAJourFiche,
                                                                      rbCreationEnregistrement,
                                                                      cacAjustementTailleImage, cacCreationVignette})
        ConnecteModification(b, &QAbstractButton::toggled, [this] { ActualiseEtats(); });
    connect(btnOK, &QPushButton::clicked, this, &TFenParametresFichierUploade::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenParametresFichierUploade::reject);
}

void TFenParametresFichierUploade::Remplit()
{
    plat::TChargementDialogue chargement(*this);
    const TParamValeurInspecteur& r = *ligne_;
    (r.FichierDansTable ? rbTable : rbRepertoire)->setChecked(true);
    (r.TypeMiseAJour ? rbCreationEnregistrement : rbMiseAJourFiche)->setChecked(true);
    Affiche(edtRepDestinationBase, r.RepDestinationBase);
    Affiche(edtRepDestinationRelatif, r.RepDestinationRelatif);
    Affiche(edtTableBDD, r.TableUpload);
    Affiche(edtChampBinaire, r.ChampBinaire);
    Affiche(edtChampNomFichier, r.ChampNomFichier);
    Affiche(edtChampTailleFichier, r.ChampTailleFichier);
    Affiche(edtChampTypeFichier, r.ChampTypeFichier);
    Affiche(edtChampDateFichier, r.ChampDateFichier);
    for (size_t i = 0; i < edtChampInitialise.size(); ++i) {
        Affiche(edtChampInitialise[i], r.ChampsInitialises[2 * i]);
        Affiche(edtValeurInitialisee[i], r.ChampsInitialises[2 * i + 1]);
    }
    Affiche(edtAfficheObjetSaisie, r.AfficheObjetSaisie);
    Affiche(edtAfficheObjetImage, r.AfficheObjetImage);
    Affiche(edtAfficheObjetListeFichiers, r.AfficheObjetListeFichiers);
    Affiche(edtActualiseListeStandard, r.ActualiseListeStandard);
    Affiche(edtExtensionsAutorisees, r.ExtensionsAutorisees);
    Affiche(edtLimiteTaille, r.LimiteTaille);
    cacAutorisationRenommerOk->setChecked(r.AutorisationRenommerOk);
    Affiche(edtIdConteneurDragDrop, r.IdConteneurDragDrop);
    cacAjustementTailleImage->setChecked(r.AjustementTailleImage);
    Affiche(edtLargeurAjustement, r.LargeurAjustement);
    Affiche(edtHauteurAjustement, r.HauteurAjustement);
    cacCreationVignette->setChecked(r.CreationVignette);
    Affiche(edtLargeurVignette, r.LargeurVignette);
    Affiche(edtHauteurVignette, r.HauteurVignette);
    Affiche(edtRepertoireVignette, r.RepertoireVignette);
    const std::array<const std::string*, 5> vignette = {&r.ChampContenuVignette, &r.ChampNomVignette,
                                                        &r.ChampTailleVignette, &r.ChampTypeVignette,
                                                        &r.ChampDateVignette};
    for (size_t i = 0; i < vignette.size(); ++i)
        Affiche(edtChampsVignette[i], *vignette[i]);
    cacRetoucheImage->setChecked(r.RetoucheImage);
    ActualiseEtats();
}

void TFenParametresFichierUploade::ActualiseEtats()
{
    const bool table = rbTable->isChecked();
    const bool creation = table && rbCreationEnregistrement->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(edtRepDestinationBase), static_cast<QWidget*>(edtRepDestinationRelatif),
                       static_cast<QWidget*>(edtAfficheObjetSaisie),
                       static_cast<QWidget*>(edtAfficheObjetListeFichiers)})
        w->setEnabled(!table);
    for (QWidget* w : {edtTableBDD, edtChampBinaire, edtChampNomFichier, edtChampTailleFichier, edtChampTypeFichier,
                       edtChampDateFichier, edtActualiseListeStandard})
        w->setEnabled(table);
    rbMiseAJourFiche->setEnabled(table);
    rbCreationEnregistrement->setEnabled(table);
    for (size_t i = 0; i < edtChampInitialise.size(); ++i) {
        edtChampInitialise[i]->setEnabled(creation);
        edtValeurInitialisee[i]->setEnabled(creation);
    }
    edtLargeurAjustement->setEnabled(cacAjustementTailleImage->isChecked());
    edtHauteurAjustement->setEnabled(cacAjustementTailleImage->isChecked());
    const bool vignette = cacCreationVignette->isChecked();
    edtLargeurVignette->setEnabled(vignette);
    edtHauteurVignette->setEnabled(vignette);
    edtRepertoireVignette->setEnabled(vignette && !table);
    for (QLineEdit* e : edtChampsVignette)
        e->setEnabled(vignette && table);
}

void TFenParametresFichierUploade::btnOKClick()
{
    TParamValeurInspecteur& r = *ligne_;
    r.FichierDansTable = rbTable->isChecked();
    const bool table = r.FichierDansTable;
    r.TableUpload = table ? Texte(edtTableBDD) : std::string();
    r.ChampBinaire = table ? Texte(edtChampBinaire) : std::string();
    r.ChampNomFichier = table ? Texte(edtChampNomFichier) : std::string();
    r.ChampTailleFichier = table ? Texte(edtChampTailleFichier) : std::string();
    r.ChampTypeFichier = table ? Texte(edtChampTypeFichier) : std::string();
    r.ChampDateFichier = table ? Texte(edtChampDateFichier) : std::string();
    r.TypeMiseAJour = !table || rbCreationEnregistrement->isChecked();
    const bool paires = table && r.TypeMiseAJour;
    for (size_t i = 0; i < edtChampInitialise.size(); ++i) {
        r.ChampsInitialises[2 * i] = paires ? Texte(edtChampInitialise[i]) : std::string();
        r.ChampsInitialises[2 * i + 1] = paires ? Texte(edtValeurInitialisee[i]) : std::string();
    }
    r.RepDestinationBase = table ? std::string() : Texte(edtRepDestinationBase);
    r.RepDestinationRelatif = table ? std::string() : Texte(edtRepDestinationRelatif);
    r.AfficheObjetSaisie = table ? std::string() : Texte(edtAfficheObjetSaisie);
    r.AfficheObjetListeFichiers = table ? std::string() : Texte(edtAfficheObjetListeFichiers);
    r.ActualiseListeStandard = table ? Texte(edtActualiseListeStandard) : std::string();
    r.AfficheObjetImage = Texte(edtAfficheObjetImage);
    r.AjustementTailleImage = cacAjustementTailleImage->isChecked();
    r.LargeurAjustement = Texte(edtLargeurAjustement);
    r.HauteurAjustement = Texte(edtHauteurAjustement);
    r.CreationVignette = cacCreationVignette->isChecked();
    r.LargeurVignette = Texte(edtLargeurVignette);
    r.HauteurVignette = Texte(edtHauteurVignette);
    r.RepertoireVignette = Texte(edtRepertoireVignette);
    r.ChampContenuVignette = Texte(edtChampsVignette[0]);
    r.ChampNomVignette = Texte(edtChampsVignette[1]);
    r.ChampTailleVignette = Texte(edtChampsVignette[2]);
    r.ChampTypeVignette = Texte(edtChampsVignette[3]);
    r.ChampDateVignette = Texte(edtChampsVignette[4]);
    r.RetoucheImage = cacRetoucheImage->isChecked();
    r.IdConteneurDragDrop = Texte(edtIdConteneurDragDrop);
    const std::string limite = Texte(edtLimiteTaille);
    r.LimiteTaille = limite == "0" ? std::string() : limite;
    r.ExtensionsAutorisees = Texte(edtExtensionsAutorisees);
    r.AutorisationRenommerOk = cacAutorisationRenommerOk->isChecked();
    accept();
}
