/*
 * Collects what is needed to add a call to a new QRB inside an existing one, then hands it to
 * CreeAppel. The controls form a chain: the kind of call decides which calling files are listed
 * (RemplitAppelants), and the selected file decides which forms, menus or palettes are listed
 * (cboFichierQrbSaisieChange). A change at one level refills the levels below it. btnOKClick reads
 * the final state, refuses an incomplete choice and closes the dialog once CreeAppel has run.
 */
#include "models/qt/FenCreationBoutonAppelant.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "database/qt/ControlesBDD.h"
#include "dossier/DossierOuvert.h"
#include "models/CorpsModele.h"
#include "models/MoteurScript.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

using namespace plat::litteraux;

namespace {

constexpr std::string_view SansFichier =
    "Aucun fichier QRB appelant n'est sélectionné : choisissez-en un, ou continuez sans création d'un appel."_ansi;
// The "%s" receives the name of the calling file, through AvecValeur in btnOKClick.
constexpr std::string_view SansFormulaire =
    "Le fichier <%s> n'a aucun formulaire standard ou fixe où placer le bouton ou l'image : choisissez un autre "
    "fichier ou un autre type d'appel, ou continuez sans création d'un appel."_ansi;

QLabel* Intitule(QWidget* parent, const char* nom, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    return l;
}

QComboBox* Liste(QWidget* parent, const char* nom)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nom));
    c->setMaxVisibleItems(25);
    return c;
}

} // namespace

// The texts are copied and the link function is moved into the object, so none of them has to
// outlive the constructor call.
TFenCreationBoutonAppelant::TFenCreationBoutonAppelant(QWidget* proprietaire, const std::string& nouveauQRB,
                                                       const std::string& code, const std::string& infos,
                                                       TrouveOuCreeLienFn trouveOuCreeLien)
    : TDialogueBase(proprietaire), nouveauQRB_(nouveauQRB), code_(code), trouveOuCreeLien_(std::move(trouveOuCreeLien))
{
    setWindowTitle(QString::fromUtf8("Création d'une tâche d'appel du nouveau traitement"));
    auto* titre = Intitule(this, "lblOption", QStringLiteral("OPTION"));
    blocInfos = Intitule(this, "blocInfos", plat::VersQString(infos));
    blocInfos->setWordWrap(true);
    blocInfos->setVisible(!infos.empty());
    // The order of these captions must follow the values of GenreAppel, because Genre() casts the
    // selected index directly.
    grpTypeLien = new TGroupeRadio({QString::fromUtf8("Créer un bouton d'appel"),
                                    QString::fromUtf8("Créer une image d'appel"),
                                    QString::fromUtf8("Créer une entrée dans un menu"),
                                    QString::fromUtf8("Créer une entrée dans une palette de boutons")},
                                   1, this);
    grpTypeLien->setObjectName(QStringLiteral("grpTypeLien"));
    grpTypeLien->setToolTip(QString::fromUtf8("Type d'appel"));
    grpTypeLien->FixeItemIndex(0);
    auto* lbQRB = Intitule(this, "lbQRB",
                           QString::fromUtf8("Sélection du nom du fichier QRB à partir duquel le nouveau traitement "
                                             "sera appelé :"));
    cboFichierQrbSaisie = Liste(this, "cboFichierQrbSaisie");
    lblListeFormulaires =
        Intitule(this, "lblListeFormulaires", QString::fromUtf8("Formulaire dans lequelle le bouton/image sera ajouté"));
    cboListeFormulaires = Liste(this, "cboListeFormulaires");
    lblListeIdMenus = Intitule(this, "lblListeIdMenus", QString::fromUtf8("Nom clé du menu à modifier :"));
    lblListeIdPalettes = Intitule(this, "lblListeIdPalettes", QString::fromUtf8("Nom clé du menu à modifier :"));
    cboListeIdMenusPalettes = Liste(this, "cboListeIdMenusPalettes");
    btnOK = new QPushButton(QString::fromUtf8("Ok - création d'un appel"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnAnnuler = new QPushButton(QString::fromUtf8("Continuer SANS création d'un appel"), this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));

    auto* d = new QVBoxLayout(this);
    // Both key labels are placed above the one list they share. Hidden widgets take no room in the
    // layout, so the label of the other kind leaves no gap.
    for (QWidget* w : std::initializer_list<QWidget*>{titre, blocInfos, grpTypeLien, lbQRB, cboFichierQrbSaisie,
                                                      lblListeFormulaires, cboListeFormulaires, lblListeIdMenus,
                                                      lblListeIdPalettes, cboListeIdMenusPalettes})
        d->addWidget(w);
    d->addStretch();
    d->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    connect(grpTypeLien, &TGroupeRadio::ClicUtilisateur, this, &TFenCreationBoutonAppelant::grpTypeLienClick);
    // The activated signal comes from user action only. Filling the list by code does not trigger
    // it, which is why RemplitAppelants calls the handler itself.
    connect(cboFichierQrbSaisie, &QComboBox::activated, this, &TFenCreationBoutonAppelant::cboFichierQrbSaisieChange);
    connect(btnOK, &QPushButton::clicked, this, &TFenCreationBoutonAppelant::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenCreationBoutonAppelant::reject);
    // Comes last because it reads the radio group and changes the lists and labels, which must all
    // exist by then.
    RemplitAppelants();
}

GenreAppel TFenCreationBoutonAppelant::Genre() const
{
    // A negative index, meaning no selection, is brought back to 0, the first kind of call, so the
    // cast never receives a negative number.
    return static_cast<GenreAppel>(std::max(0, grpTypeLien->ItemIndex()));
}

void TFenCreationBoutonAppelant::grpTypeLienClick()
{
    RemplitAppelants();
}

// Rebuilds the file list for the current kind of call. The earlier selection is not kept: the
// first file in case-insensitive order is taken, or none when the list is empty, a state
// btnOKClick refuses.
void TFenCreationBoutonAppelant::RemplitAppelants()
{
    cboFichierQrbSaisie->clear();
    QStringList fichiers;
    for (const std::string& f : FichiersAppelants(Genre()))
        fichiers << plat::VersQString(f);
    fichiers.sort(Qt::CaseInsensitive);
    cboFichierQrbSaisie->addItems(fichiers);
    cboFichierQrbSaisie->setCurrentIndex(fichiers.isEmpty() ? -1 : 0);
    cboFichierQrbSaisieChange();
}

void TFenCreationBoutonAppelant::cboFichierQrbSaisieChange()
{
    const GenreAppel genre = Genre();
    // Buttons and images are placed on a form; the two other kinds go into a named menu or
    // palette. This one test selects both the visible controls and the list to fill.
    const bool formulaires = genre == GenreAppel::Bouton || genre == GenreAppel::Image;
    lblListeFormulaires->setVisible(formulaires);
    cboListeFormulaires->setVisible(formulaires);
    lblListeIdMenus->setVisible(genre == GenreAppel::Menu);
    lblListeIdPalettes->setVisible(genre == GenreAppel::Palette);
    cboListeIdMenusPalettes->setVisible(!formulaires);
    QComboBox* liste = formulaires ? cboListeFormulaires : cboListeIdMenusPalettes;
    // Cleared before the checks below, so a file that cannot be used leaves an empty list instead
    // of the entries of the previous file.
    liste->clear();
    const std::string relatif = plat::DepuisQString(cboFichierQrbSaisie->currentText());
    TStructureQRB doc;
    // The tests run in this order so that a path is built and loaded only for a selected name that
    // EstNomRelatifSur accepts. Names are listed with "/", hence the conversion: "a/b.qrb" becomes
    // "a\b.qrb" under the configuration folder.
    if (cboFichierQrbSaisie->currentIndex() < 0 || !EstNomRelatifSur(relatif) ||
        !doc.ChargeFichier(JoinChemin(RepConfigDossier(), RemplaceTout(relatif, "/", "\\"))))
        return;
    if (formulaires) {
        // Forms must stay in the order of FormulairesAppelants: btnOKClick passes the row number,
        // not the caption, so sorting this list would point to another form.
        for (const TFormulaireAppelant& f : FormulairesAppelants(doc))
            liste->addItem(plat::VersQString(f.Libelle));
    } else {
        for (const std::string& nom : ContenusAppelants(doc, genre))
            liste->addItem(plat::VersQString(nom));
    }
    // With no entry the index is -1, which btnOKClick reports for a button or an image.
    liste->setCurrentIndex(liste->count() > 0 ? 0 : -1);
}

void TFenCreationBoutonAppelant::btnOKClick()
{
    TCreationAppel a;
    a.NouveauQRB = nouveauQRB_;
    a.Code = code_;
    a.Genre = Genre();
    a.Appelant = plat::DepuisQString(cboFichierQrbSaisie->currentText());
    // A form is identified by its row, counted from 0, and a menu or palette by its text. Only the
    // list matching the current kind was refilled for this file; the hidden one may still hold an
    // earlier choice.
    a.Formulaire = cboListeFormulaires->currentIndex();
    a.Contenu = plat::DepuisQString(cboListeIdMenusPalettes->currentText());
    // Without a calling file (or a form for a button or an image) nothing is written.
    if (cboFichierQrbSaisie->currentIndex() < 0) {
        plat::Messages().Information("", SansFichier);
        return;
    }
    // Reached when the file could not be loaded as well as when it has no suitable form, since
    // both leave the list empty.
    if ((a.Genre == GenreAppel::Bouton || a.Genre == GenreAppel::Image) && a.Formulaire < 0) {
        plat::Messages().Information("", AvecValeur(SansFormulaire, a.Appelant));
        return;
    }
    // Runs before accept, so the call has been handled by the time the caller regains control.
    CreeAppel(a, trouveOuCreeLien_);
    accept();
}
