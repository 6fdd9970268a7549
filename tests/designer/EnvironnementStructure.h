#pragma once
// What the structure edits are tested in: a QRB of tests/data/designer/structure read as the
// current document (languages FR, EN, RU), nodes found by path, scripted messages and a count of
// the full redraws asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "designer/ProprietesFormulaire.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/EnvironnementZones.h"

namespace structure_test {

inline std::string Fichier(const std::string& nom)
{
    return vttest::ReadBytes(vttest::DataDir() / "designer" / "structure" / nom);
}


using vttest::A;

// The item at a path "name[n]/name[n]/…" from the top level: each step takes the n-th (from 0,
// [0] when omitted) child of that name. Forms are named "tpl_formulaire", markers "tpl_groupe" and
// "tpl_conteneur_flottant", comments "#". Null for an empty path or a step that finds nothing.
inline TGeneriqueQRB* Noeud(TStructureQRB& doc, std::string_view chemin)
{
    if (chemin.empty())
        return nullptr;
    const TListeElementsQRB* liste = &doc.Elements;
    TGeneriqueQRB* trouve = nullptr;
    while (!chemin.empty()) {
        const size_t barre = chemin.find('/');
        std::string_view pas = chemin.substr(0, barre);
        chemin = barre == std::string_view::npos ? std::string_view{} : chemin.substr(barre + 1);
        int rang = 0;
        if (const size_t c = pas.find('['); c != std::string_view::npos) {
            rang = std::stoi(std::string(pas.substr(c + 1)));
            pas = pas.substr(0, c);
        }
        if (!liste)
            return nullptr;
        trouve = nullptr;
        for (const auto& e : *liste) {
            if (!e)
                continue;
            std::string_view nom;
            switch (e->Type) {
            case QRB_BLOC: nom = static_cast<const TtplBlocQRB*>(e.get())->Nom; break;
            case QRB_FORMULAIRE: nom = "tpl_formulaire"; break;
            case QRB_GROUPE: nom = "tpl_groupe"; break;
            case QRB_CONTENEUR_FLOTTANT: nom = "tpl_conteneur_flottant"; break;
            case QRB_COMMENTAIRE: nom = "#"; break;
            default: break;
            }
            if (nom == pas && rang-- == 0) {
                trouve = e.get();
                break;
            }
        }
        if (!trouve)
            return nullptr;
        liste = trouve->Type == QRB_BLOC ? &static_cast<TtplBlocQRB*>(trouve)->Enfants : nullptr;
    }
    return trouve;
}

class RedessinCompte : public TServiceRedessinComplet {
public:
    void PosteRedessinComplet() override { ++appels; }
    int appels = 0;
};

class Environnement {
public:
    ~Environnement()
    {
        if (StructureQRBCourante == doc.get())
            StructureQRBCourante = nullptr;
    }

    // Reads the QRB as the current document; `lu` keeps its bytes.
    TStructureQRB& Ouvre(const std::string& nom)
    {
        lu = Fichier(nom);
        EXPECT_FALSE(lu.empty()) << nom;
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(lu);
        StructureQRBCourante = doc.get();
        return *doc;
    }
    // The document's bytes as they would be saved.
    std::string Contenu()
    {
        std::string c;
        EXPECT_TRUE(doc->DonneContenuFichier(c));
        return c;
    }
    TGeneriqueQRB* operator()(std::string_view chemin) { return Noeud(*doc, chemin); }
    TVisionneurStructQRB& Vue() { return doc->Visionneur; }

    EnvironnementZones zones;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    RedessinCompte redessin;
    plat::ServiceInstalle<TServiceRedessinComplet> redessinInstalle{&redessin};
    std::unique_ptr<TStructureQRB> doc;
    std::string lu;
};

} // namespace structure_test
