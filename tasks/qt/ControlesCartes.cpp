/*
 * Builds the Qt controls shared by the map-related task editors and moves the map container
 * setting between a task block and its controls. The small builders create a control, name it and
 * place it in the caller's layout; the larger ones are assembled from them. Widgets belong to
 * their Qt parent, so the pointers handed back are valid only while that parent lives.
 * TAffichageCarte reads its block when constructed and changes a block only in Ecrit.
 */
#include "tasks/qt/ControlesCartes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "database/qt/ControlesBDD.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/TextesCartes.h"
#include "tasks/ZonesCartes.h"
#include "steps/qt/OutilsEditeurs.h"
#include "tasks/qt/ControlesTaches.h"

QComboBox* LigneListe(QWidget* parent, QFormLayout* grille, std::string_view libelle, const char* nom)
{
    QComboBox* liste = ListeTache(parent, nom);
    grille->addRow(new QLabel(plat::VersQString(libelle), parent), liste);
    return liste;
}

void RemplitEtSelectionne(QComboBox* liste, const std::vector<std::string>& items, bool trie, const std::string& valeur)
{
    RemplitListe(liste, items, trie);
    // The selection must follow the filling, since it looks among the items just added. With an
    // empty value no selection is made here.
    if (!valeur.empty())
        SelectionneTexte(liste, valeur);
}

QPlainTextEdit* LigneBoutonMemo(QWidget* parent, QBoxLayout* disposition, QPushButton* bouton, const char* nomMemo,
                                const std::string& texte)
{
    QPlainTextEdit* memo = outils_editeurs::Memo(parent, nomMemo);
    memo->setPlainText(plat::VersQString(texte));
    auto* ligne = new QHBoxLayout;
    // The button keeps its own width at the top of the row, and the memo's stretch of 1 gives it
    // the remaining width.
    ligne->addWidget(bouton, 0, Qt::AlignTop);
    ligne->addWidget(memo, 1);
    disposition->addLayout(ligne);
    return memo;
}

TPointCarte AjoutePoint(QWidget* parent, QVBoxLayout* disposition, std::string_view libelle, const char* nomCase,
                        const char* nomLatitude, const char* nomLongitude)
{
    namespace tc = textes::cartes;
    // The two lists start null because they are created only after the check box and the form
    // layout have been placed, which puts the box above them. Nothing here links the box to the
    // lists; enabling them is left to the caller.
    TPointCarte p{outils_editeurs::Case(parent, nomCase, libelle), nullptr, nullptr};
    disposition->addWidget(p.Coche);
    auto* grille = new QFormLayout;
    disposition->addLayout(grille);
    p.Latitude = LigneListe(parent, grille, tc::ZoneLatitudePoint, nomLatitude);
    p.Longitude = LigneListe(parent, grille, tc::ZoneLongitudePoint, nomLongitude);
    return p;
}

TGroupeRadio* GroupeRadio(QWidget* parent, QBoxLayout* disposition, std::string_view titre,
                          std::initializer_list<std::string_view> items, int colonnes, const char* nom)
{
    auto* cadre = new QGroupBox(plat::VersQString(titre), parent);
    QStringList textes;
    for (std::string_view t : items)
        textes << plat::VersQString(t);
    auto* groupe = new TGroupeRadio(textes, colonnes, cadre);
    groupe->setObjectName(nom);
    (new QVBoxLayout(cadre))->addWidget(groupe);
    disposition->addWidget(cadre);
    // Gives the group a definite choice from the start; a caller with a stored value overrides it
    // afterwards.
    groupe->FixeItemIndex(0);
    return groupe;
}

TAffichageCarte::TAffichageCarte(QWidget* parent, QBoxLayout* disposition, const TtplBlocQRB* bloc)
{
    namespace tc = textes::cartes;
    // The order of the two items carries meaning: index 0 is the integrated container, which
    // Integre tests, and index 1 the external window.
    grpFenetreAffichage =
        GroupeRadio(parent, disposition, tc::FenetreAffichage, {tc::ConteneurIntegre, tc::FenetreExterne}, 2,
                    "grpFenetreAffichage");
    lblConteneurGoogleMaps = new QLabel(plat::VersQString(tc::ObjetConteneur), parent);
    lblConteneurGoogleMaps->setObjectName("lblConteneurGoogleMaps");
    cboConteneurGoogleMaps = ListeTache(parent, "cboConteneurGoogleMaps");
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(lblConteneurGoogleMaps);
    ligne->addWidget(cboConteneurGoogleMaps, 1);
    disposition->addLayout(ligne);
    const std::string stocke = bloc ? bloc->LitParametre("MAPConteneurGoogleMaps") : std::string();
    // Only an existing task with no container moves to the external window. For a null block the
    // group stays on item 0, so a new task opens on the integrated container.
    if (bloc && stocke.empty())
        grpFenetreAffichage->FixeItemIndex(1);
    // A stored container that the document no longer offers leaves no item selected, and
    // ConteneurManquant then reports it. The row's visibility is not set here, so
    // AppliqueVisibilite has to be called after construction and after each change of the group.
    RemplitEtSelectionne(cboConteneurGoogleMaps, cartes::ConteneursCarte(StructureQRBCourante), true, stocke);
}

bool TAffichageCarte::Integre() const
{
    return grpFenetreAffichage->ItemIndex() == 0;
}

void TAffichageCarte::AppliqueVisibilite() const
{
    lblConteneurGoogleMaps->setVisible(Integre());
    cboConteneurGoogleMaps->setVisible(Integre());
}

bool TAffichageCarte::ConteneurManquant() const
{
    return Integre() && plat::TexteChoisi(cboConteneurGoogleMaps).empty();
}

void TAffichageCarte::Ecrit(TtplBlocQRB& bloc) const
{
    // An integrated choice with no zone selected would write an empty value, which the constructor
    // reads back as the external window. Check ConteneurManquant before calling this.
    if (Integre())
        bloc.EcritParametre("MAPConteneurGoogleMaps", plat::TexteChoisi(cboConteneurGoogleMaps));
    else
        bloc.SupprimeParametre("MAPConteneurGoogleMaps");
}

QComboBox* ListeZoom(QWidget* parent, QFormLayout* grille, std::string_view libelle, const std::string& stocke)
{
    QComboBox* zoom = LigneListe(parent, grille, libelle, "cboZoomCarte");
    std::vector<std::string> niveaux;
    for (int i = 1; i <= 25; ++i)
        niveaux.push_back(std::to_string(i));
    // Sorting is off because a byte-wise order would put "10" before "2".
    RemplitEtSelectionne(zoom, niveaux, false, stocke);
    // Indexes count from 0, so 7 is the item "8". A stored "30" matches no item and ends up here
    // too.
    if (zoom->currentIndex() < 0)
        zoom->setCurrentIndex(7);
    return zoom;
}
