/*
 * Provides small builders for document task editors and a filtered list of the current document's
 * zones. The builders parent what they create to the caller's widget and add groups and rows to
 * the caller's layout. The zone list reads the shared current document at each call, so its result
 * follows whichever document is current then.
 */
#include "tasks/qt/ControlesDocuments.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

TGroupeRadio* GroupeRadioDocument(QWidget* parent, std::string_view titre,
                                  std::initializer_list<std::string_view> items, const char* nom, QBoxLayout* ou)
{
    QStringList textes;
    for (std::string_view i : items)
        textes << plat::VersQString(i);
    auto* cadre = new QGroupBox(plat::VersQString(titre), parent);
    // One column, and no item is checked here, unlike GroupeRadio; the caller sets the initial
    // choice.
    auto* groupe = new TGroupeRadio(textes, 1, cadre);
    groupe->setObjectName(nom);
    (new QVBoxLayout(cadre))->addWidget(groupe);
    ou->addWidget(cadre);
    return groupe;
}

QCheckBox* CaseDocument(QWidget* parent, std::string_view texte, const char* nom)
{
    auto* c = new QCheckBox(plat::VersQString(texte), parent);
    c->setObjectName(nom);
    return c;
}

void LigneLibellee(QGridLayout* grille, QWidget* parent, std::string_view libelle, QWidget* controle)
{
    // The row is read once, before anything is added, because adding the label raises the count
    // and would push the control one row lower. An empty grid already counts one row, so the first
    // pair lands on row 1.
    const int ligne = grille->rowCount();
    grille->addWidget(new QLabel(plat::VersQString(libelle), parent), ligne, 0);
    grille->addWidget(controle, ligne, 1);
}

std::vector<std::string> ZonesDocument(bool avecLibelles, bool formulairesSaisie, bool avecImages,
                                       bool avecListesFichiers, std::string_view nomType)
{
    std::vector<std::string> ids;
    if (!StructureQRBCourante)
        return ids;
    TListeTabStrings table;
    StructureQRBCourante->RecenseZones(table, avecLibelles, formulairesSaisie, avecImages, avecListesFichiers);
    table.TrieCroissant();
    // An empty `nomType` keeps every zone. Otherwise column 1 must equal it exactly, and a row
    // without that cell is skipped before it is dereferenced.
    for (int i = 0; i < table.DonneNombre(); ++i)
        if (nomType.empty() || (table.DonneCellule(i, 1) && *table.DonneCellule(i, 1) == nomType))
            ids.push_back(*table.DonneCellule(i, 0));
    return ids;
}
