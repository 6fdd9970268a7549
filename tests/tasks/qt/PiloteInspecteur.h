#pragma once
// Tasks reached as a user does from a zone's task row in the object inspector: the row's button
// pressed, and a new task created through the list of the event and the kind catalogue.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>
#include <functional>

#include <memory>

#include "PiloteTaches.h"
#include "dossier/DossierOuvert.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/ModeleInspecteur.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/TexteAnsi.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tasks/qt/EditeursTachesQt.h"
#include "tasks/qt/FenChoixTypeLien.h"
#include "tasks/qt/FenLienBase.h"
#include "tasks/qt/FenListeLiens.h"
#include "tasks/qt/FenTableauLiens.h"
#include "tests/tasks/DocumentTaches.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ServiceInspecteur.h"
#include "zones/ZoneTypeHTMLBouton.h"
#include "zones/qt/InscriptionControles.h"

namespace vttest {

// A button zone "BTN" on a shown design surface of the document's first screen, in an open
// dossier (a temporary folder), with the inspector's and the task editors' services installed
// and scripted messages.
struct BoutonInspecte {
    explicit BoutonInspecte(std::string qrb) : doc(std::move(qrb))
    {
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        DossierOuvert = &dossier;
        EnregistreEditeursInspecteurQt();
        EnregistreEditeursTachesQt();
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
        surface->show();
        zone = static_cast<TZoneTypeHTMLBouton*>(
            registre.CreeZone(1009, surface->DonneStructure(), doc.document.TrouveBloc("tpl_traitement", 0)));
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
        zone->Id = "BTN";
        zone->CreeControle(surface.get(), 20, 20, 80, 24);
    }
    ~BoutonInspecte()
    {
        surface.reset();
        DossierOuvert = nullptr;
    }
    // Opens the zone's properties: `inspecteur` runs on the inspector once it is up.
    bool Proprietes(std::function<void(TInspecteurObjets*)> inspecteur)
    {
        QuandModal<TInspecteurObjets>(std::move(inspecteur));
        return zone->AfficheProprietes(surface.get(), nullptr, false);
    }

    EnvironnementZones env{{"FR"}};
    DocumentTaches doc;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installeRegistre{&registre};
    TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TServiceInspecteurQt inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> installeInspecteur{&inspecteur};
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    std::unique_ptr<SurfaceTestQt> surface;
    TZoneTypeHTMLBouton* zone = nullptr;
};

// Presses the "..." button of the inspector row of that caption.
inline void AppuieLigne(TInspecteurObjets& f, const QString& libelle)
{
    const QAbstractItemModel* m = f.AdvStringGrid->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        if (m->index(i, ColonneLibelle).data().toString() != libelle)
            continue;
        QWidget* vue = f.AdvStringGrid->viewport();
        const QPoint p = TDelegueInspecteur::RectangleBouton(f.AdvStringGrid->visualRect(m->index(i, ColonneBouton))).center();
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), vue->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(p), vue->mapToGlobal(QPointF(p)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vue, &appui);
        QCoreApplication::sendEvent(vue, &relache);
        return;
    }
    ADD_FAILURE() << "no row " << libelle.toStdString();
}

// "Créer une nouvelle tâche": the kind chosen in the catalogue, then its editor driven.
inline void Cree(QWidget* liste, const QString& libelle, std::function<void(TFenLienBase*)> editeur)
{
    QuandModal<TFenChoixTypeLien>([libelle, editeur](TFenChoixTypeLien* c) {
        auto* lst = Enfant<QListWidget>(c, "lstTaches");
        lst->setCurrentItem(lst->findItems(libelle, Qt::MatchExactly).front());
        QuandModal<TFenLienBase>(editeur);
        Clique(c, "btnOK");
    });
    Clique(liste, "btnAjouterLien");
}

// "Modifier une autre tâche": the task picked, then its editor driven.
inline void ModifieAutre(QWidget* liste, const QString& cle, std::function<void(TFenLienBase*)> editeur)
{
    QuandModal<TFenTableauLiens>([cle, editeur](TFenTableauLiens* t) {
        SelectionneLigne(Enfant<QTreeWidget>(t, "lstListeLiens"), cle);
        QuandModal<TFenLienBase>(editeur);
        Clique(t, "btnOK");
    });
    Clique(liste, "btnModifierAutreLien");
}

inline std::function<void(TFenLienBase*)> CleSeule(const char* cle)
{
    return [cle](TFenLienBase* d) {
        Saisit(d, "edtNomCle", cle);
        Clique(d, "btnOK");
    };
}

inline std::function<void(TFenLienBase*)> AvecFormule(const char* cle, const char* bouton, const char* formule)
{
    return [=](TFenLienBase* d) {
        Saisit(d, "edtNomCle", cle);
        auto* b = Enfant<QPushButton>(d, bouton);
        EXPECT_TRUE(Attends([b] { return b->isEnabled(); }));
        QuandModal<TDlgFormule>([formule](TDlgFormule* f) {
            vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText(formule);
            vttest::Enfant<QPushButton>(*f, "btnOK")->click();
        });
        b->click();
        Clique(d, "btnOK");
    };
}

// An input screen with one empty form and its button zone "BTN" (see BoutonInspecte), the
// modified marks counted.
class TacheDepuisBouton : public ::testing::Test, public BoutonInspecte {
protected:
    TacheDepuisBouton()
        : BoutonInspecte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                         "    [tpl_contexte]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
                         "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n")
    {
    }

    // The button's properties opened, the list of its task row driven by `liste` and closed with
    // OK, the properties confirmed; true when they closed with OK.
    bool DepuisLigneTache(std::function<void(TFenListeLiens*)> liste)
    {
        return Proprietes([liste](TInspecteurObjets* f) {
            QuandModal<TFenListeLiens>([liste](TFenListeLiens* l) {
                liste(l);
                Clique(l, "btnOK");
            });
            AppuieLigne(*f, Q("Nom de la t\xE2" "che"));
            vttest::Enfant<QPushButton>(*f, "btnOk")->click();
        });
    }

    const std::string avant = doc.Texte();
    MarquesModifie marques;
    TZoneTypeHTMLBouton*& z = zone;
};

} // namespace vttest
