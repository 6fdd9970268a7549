/*
 * Adds ready-made rows to the record task editors and checks that their required texts are filled
 * in. The drop-down built here starts without a selection; its editor preselects a stored key, and
 * on validation the chosen key is read back and refused with a message when empty.
 */
#include "tasks/qt/ControlesTachesFiche.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/TachesFiche.h"
#include "tasks/Textes.h"
#include "tasks/TextesTachesFiche.h"
#include "tasks/qt/ControlesTaches.h"

QComboBox* AjouteListeTraitements(QWidget* parent, QBoxLayout* disposition, std::initializer_list<int> types,
                                  QLabel** libelle)
{
    auto* etiquette = new QLabel(plat::VersQString(textes::taches::fiche::NomTraitement), parent);
    etiquette->setObjectName("lblNomTraitement");
    QComboBox* liste = ListeTache(parent, "cboNomTraitement");
    // With no current QRB the row is still added, but its list stays empty, so TraitementChoisi
    // then finds nothing to accept.
    if (StructureQRBCourante)
        RemplitListe(liste, NomsTraitementsDeTypes(*StructureQRBCourante, types), true);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(etiquette);
    ligne->addWidget(liste, 1);
    disposition->addLayout(ligne);
    // An editor that hides the row needs the label as well as the returned list, as
    // TFenActualiserListe does.
    if (libelle)
        *libelle = etiquette;
    return liste;
}

TGroupeRadio* AjouteGroupeRadio(QWidget* parent, QBoxLayout* disposition, const char* nom, std::string_view titre,
                                std::initializer_list<std::string_view> elements)
{
    auto* cadre = new QGroupBox(plat::VersQString(titre), parent);
    QStringList textes;
    for (std::string_view e : elements)
        textes << plat::VersQString(e);
    // The frame is the group's parent and goes into the layout, but the group is returned, since
    // callers read and set its selected item.
    auto* groupe = new TGroupeRadio(textes, 1, cadre);
    groupe->setObjectName(nom);
    (new QVBoxLayout(cadre))->addWidget(groupe);
    disposition->addWidget(cadre);
    return groupe;
}

bool ExigeTexte(const std::string& valeur, std::string_view message)
{
    if (!valeur.empty())
        return true;
    plat::Messages().Information(textes::taches::TitreApplication, message);
    return false;
}

bool TraitementChoisi(const QComboBox* liste, std::string& cle, std::string_view message)
{
    // `cle` is overwritten before the test, so a false result leaves it empty rather than holding
    // its former value.
    cle = plat::TexteChoisi(liste);
    return ExigeTexte(cle, message);
}
