/*
 * Builds a QRB document with one empty form, creates a design window for it on a page widget and
 * hands the window to the form with a deleter. SetUp sets the global dossier and fills the
 * registry before it makes the document and the window; TearDown empties the document while the
 * dossier is still set. Each installed service points to a member declared just before it, which
 * therefore outlives it.
 */
#pragma once
// A fixture for design-window tests: an open dossier, the zone registry with its models and
// controls, scripted messages, and one empty screen form whose design window (of class
// `Fenetre`) lies on a page widget.
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

#include "designer/qt/FenetreIntegreeQt.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"

// A window class given here must accept the constructor arguments used in SetUp and have a
// DonneStructure.
template <class Fenetre = TFenetreIntegreeQt>
class FenetreEcranQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierOuvert = &dossier;
        dossier.VersionTheme = "2020-01-01";
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "    [tpl_contexte]\n        [tpl_template]\n            [tpl_formulaire]\n"
                       "            [/tpl_formulaire]\n        [/tpl_template]\n    [/tpl_contexte]\n[/tpl_traitement]\n");
        std::vector<TFormulaireQRB*> formulaires;
        doc->RecenseFormulaires(formulaires);
        fenetre = new Fenetre(vttest::ServicesInstalles(), &page, 0, 0, 700, 500, true, false);
        TStructFenetreIntegree* s = fenetre->DonneStructure();
        // at() throws if the document yielded no form, so the plain index further down is reached
        // only with one present.
        s->Formulaire = formulaires.at(0);
        s->Traitement = doc->TrouveBloc("tpl_traitement", 0);
        s->TypeTraitement = 2;
        formulaires[0]->AttacheFenetre(fenetre, s, [](TFenetreIntegree* f) { delete f; });
    }
    void TearDown() override
    {
        // The document may be missing here if SetUp stopped early.
        if (doc)
            doc->Vide();
        DossierOuvert = nullptr;
    }

    EnvironnementZones env;
    TDossierOuvert dossier{"dossier", "base", "demo"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    QWidget page;
    std::unique_ptr<TStructureQRB> doc;
    Fenetre* fenetre = nullptr;
};
