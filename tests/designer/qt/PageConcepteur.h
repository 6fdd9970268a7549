#pragma once
// A shown page with the services a design window needs installed (zone registry with every model
// and control, form writer, inner surfaces, messages), and a form text loaded into a design window
// on it, as the program opens one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "base/CodesTraitement.h"
#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"

namespace vttest {

struct PageConcepteur {
    PageConcepteur()
    {
        DossierOuvert = &dossier;
        dossier.VersionTheme = "2020-01-01";
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        page.resize(800, 600);
        page.show();
        QCoreApplication::processEvents();
    }
    ~PageConcepteur() { DossierOuvert = nullptr; }

    // The first form of `doc` loaded into a new design window on the page (freed with the form);
    // `formulaire` receives the form. The window is hidden while it loads when `cache`.
    TFenetreIntegreeQt* Ouvre(TStructureQRB& doc, TFormulaireQRB*& formulaire, bool cache = false)
    {
        return Charge(doc, formulaire, 700, 400, 0, cache);
    }

    // The first form of `doc`, a fixed screen of that size, loaded into a new design window on
    // the page and shown once loaded, as the screen's manager opens it (freed with the form);
    // `formulaire` receives the form.
    TFenetreIntegreeQt* OuvreEcranFixe(TStructureQRB& doc, TFormulaireQRB*& formulaire, int largeur, int hauteur)
    {
        TFenetreIntegreeQt* w = Charge(doc, formulaire, largeur, hauteur, TRAITEMENT_FORMULAIRE_FIXE, false);
        w->FinChargement();
        w->show();
        return w;
    }

    EnvironnementZones env;
    TDossierOuvert dossier{"dossier", "base", "demo"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    QWidget page;

private:
    TFenetreIntegreeQt* Charge(TStructureQRB& doc, TFormulaireQRB*& formulaire, int largeur, int hauteur,
                               int typeTraitement, bool cache)
    {
        std::vector<TFormulaireQRB*> formulaires;
        doc.RecenseFormulaires(formulaires);
        TFormulaireQRB* f = formulaires.at(0);
        formulaire = f;
        auto* w = new TFenetreIntegreeQt(ServicesInstalles(), &page, 0, 0, largeur, hauteur, true, false);
        if (cache)
            w->hide();
        TStructFenetreIntegree* s = w->DonneStructure();
        s->Formulaire = f;
        s->Traitement = f->DonneTraitement();
        s->TypeTraitement = typeTraitement;
        s->SurfaceReference = s;
        f->AttacheFenetre(w, s, [](TFenetreIntegree* x) { delete x; });
        ChargeZonesFormulaire(w, f, f->DonneTraitement(), &doc);
        return w;
    }
};

// A test on a fixed screen's design window on the page: ChargeEcranFixe makes the text the
// current document and opens it; the document is emptied (its windows freed) when the test ends.
class EcranFixeQt : public ::testing::Test, protected PageConcepteur {
protected:
    void ChargeEcranFixe(const std::string& texte, int largeur, int hauteur)
    {
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(texte);
        StructureQRBCourante = doc.get();
        fenetre = OuvreEcranFixe(*doc, formulaire, largeur, hauteur);
    }
    void TearDown() override
    {
        if (doc)
            doc->Vide();
        StructureQRBCourante = nullptr;
        DossierOuvert = nullptr;
    }
    // A click of the left button at `p` on the window, as a hand sends it.
    void ClicGauche(QPoint p)
    {
        EvenementBouton(QEvent::MouseButtonPress, Qt::LeftButton, p);
        EvenementBouton(QEvent::MouseButtonRelease, Qt::NoButton, p);
    }
    // A double click of the left button at `p` on the window, as a hand sends it.
    void DoubleClic(QPoint p)
    {
        ClicGauche(p);
        EvenementBouton(QEvent::MouseButtonDblClick, Qt::LeftButton, p);
        EvenementBouton(QEvent::MouseButtonRelease, Qt::NoButton, p);
    }
    // One event of the left button at `p`, with the buttons held after it.
    void EvenementBouton(QEvent::Type type, Qt::MouseButtons boutons, QPoint p)
    {
        QMouseEvent e(type, QPointF(p), QPointF(fenetre->mapToGlobal(p)), Qt::LeftButton, boutons, Qt::NoModifier);
        QApplication::sendEvent(fenetre, &e);
    }
    // The document as it is written.
    std::string Contenu()
    {
        std::string t;
        EXPECT_TRUE(doc->DonneContenuFichier(t));
        return t;
    }

    std::unique_ptr<TStructureQRB> doc;
    TFormulaireQRB* formulaire = nullptr;
    TFenetreIntegreeQt* fenetre = nullptr;   // owned by the form
};

} // namespace vttest
