// The loader's keys of the video, external-program, line and simple-frame zones: each line read
// into its zone class, values converted as the writer wrote them, names that would leave the
// dossier's folders refused, and the lines written back.
#include <gtest/gtest.h>

#include <functional>

#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLCadreSimple.h"
#include "zones/ZoneTypeHTMLLigne.h"
#include "zones/ZoneTypeHTMLProgrammeExterne.h"
#include "zones/ZoneTypeHTMLVideo.h"

namespace {

// Loads single zone lines with a dossier open, since file names are resolved or refused against
// its folders. Zone builds the document, may add a UTF-8 line to the form, then attaches a window
// and runs the loader; the tests read fields from the zone or write its line again. The tables
// keep the accepted spellings apart, because one flag wants 1 where another wants Oui. A zone is
// valid until the next call of Zone.
class ChargeurS1 : public ::testing::Test {
protected:
    ChargeurS1()
    {
        // Registers the types that the loop below goes through.
        InscritModelesZones(registre);
        for (const TTypeZoneInscrit& t : registre.DonneTypes())
            registre.InscritControle(t.Code, FabriqueDouble<FauxControle>);
        // The global points at the fixture's own member, so it has to be set before a line is
        // loaded.
        DossierOuvert = &dossier;
    }
    ~ChargeurS1() override
    {
        if (doc)
            doc->Vide();
        // Cleared here because the dossier member is destroyed right after this body, which would
        // leave the global pointing at a dead object.
        DossierOuvert = nullptr;
    }

    // The zone of one line on a screen of TypeTraitement 2; `utf8`: the line's UTF-8 pieces.
    TTableauZoneType& Zone(const std::string& ligne, const std::string& utf8 = "")
    {
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "    [tpl_formulaire:Hauteur=400]\n        " + ligne +
                       "\n    [/tpl_formulaire]\n[/tpl_traitement]\n");
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        // Kept in the fixture so that the UTF-8 line can be added to this form before it is
        // loaded.
        formulaire = f.at(0);
        // The extra line and the character set must both be in place before the loader runs;
        // adding them later would have no effect on the zone returned.
        if (!utf8.empty()) {
            formulaire->LignesUTF8.Ajoute(utf8);
            env.Generaux().CharSet = "UTF-8";
        }
        auto* w = new FenetreConcepteur;
        w->DonneStructure()->Formulaire = formulaire;
        formulaire->AttacheFenetre(w, w->DonneStructure(), [](TFenetreIntegree* x) { delete x; });
        ChargeZonesFormulaire(w, formulaire, doc->TrouveBloc("tpl_traitement", 0), doc.get());
        const auto& zones = w->DonneStructure()->DonneListeZones();
        // Reports a wrong count but goes on; the at(0) below throws if the list is empty.
        EXPECT_EQ(zones.size(), 1u);
        return *zones.at(0);
    }
    // The zone's line as written back (without indentation and line end).
    static std::string Ecrit(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "");
        // Removes the two characters of the line end, CR and LF.
        return t.substr(0, t.size() - 2);
    }

    // The order of the languages gives the title positions: FR is 0 and DE is 1 in the ordinary
    // list, while RU lands at 0 in the UTF-8 list.
    EnvironnementZones env{{"FR", "DE", "RU"}};
    // The image paths expected by the video test are built on this folder.
    TDossierOuvert dossier{"C:\\D\\demo", "C:\\D", "demo"};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    std::unique_ptr<TStructureQRB> doc;
    TFormulaireQRB* formulaire = nullptr;
};

// A null pointer means that the list has no such entry. The placeholder keeps that case apart from
// an entry that is an empty string.
std::string Texte(const TListeStrings& l, int i)
{
    const std::string* s = l.DonneChaine(i);
    return s ? *s : "(aucune)";
}
// Same reading for the UTF-8 list, which is a separate type and so needs its own overload.
std::string Texte(const TListeStringsUTF8& l, int i)
{
    const std::string* s = l.DonneChaine(i);
    return s ? *s : "(aucune)";
}

TEST_F(ChargeurS1, VideoKeys)
{
    using V = TZoneTypeHTMLVideo;
    // A cast to a reference throws when the zone is of another class, so a wrong class cannot pass
    // unnoticed.
    auto v = [](TTableauZoneType& z) -> V& { return dynamic_cast<V&>(z); };
    const std::string images = "C:\\D\\demo\\system\\images\\";
    // Movie is stored as a full path: film.mp4 gets the images folder in front of it. An empty or
    // refused name leaves just that folder, while a line without the key leaves the field empty.
    // StreamingOk is set by 1 and not by Oui; BordureConteneur is the reverse.
    const struct {
        const char* items;
        std::function<std::string(TTableauZoneType&)> champ;
        std::string attendu;
    } cas[] = {
        {"Movie=film.mp4", [&](auto& z) { return v(z).Movie; }, images + "film.mp4"},
        {"Movie=", [&](auto& z) { return v(z).Movie; }, images},
        {"Id=V", [&](auto& z) { return v(z).Movie; }, ""},
        {"Movie=..\\..\\system\\config\\a.qrb", [&](auto& z) { return v(z).Movie; }, images},
        {"Movie=C:\\autre\\film.mp4", [&](auto& z) { return v(z).Movie; }, images},
        {"StreamingOk=1,UrlStreaming=http://a/b\\,c", [&](auto& z) { return (v(z).StreamingOk ? "1|" : "0|") + v(z).UrlStreaming; },
         "1|http://a/b,c"},
        {"StreamingOk=Oui", [&](auto& z) { return std::string(v(z).StreamingOk ? "1" : "0"); }, "0"},
        {"BordureConteneur=Oui", [&](auto& z) { return std::string(v(z).BordureConteneur ? "1" : "0"); }, "1"},
        {"BordureConteneur=1", [&](auto& z) { return std::string(v(z).BordureConteneur ? "1" : "0"); }, "0"},
        // Titles: a key without code fills the first; an unconfigured code is ignored; another
        // language of an 8-bit file goes to the UTF-8 list.
        {"Texte|DE=Zwei,Texte=Un,Texte|EN=x,Texte|RU=\xD0\x94",
         [&](auto& z) { return Texte(*v(z).Titres, 0) + "|" + Texte(*v(z).Titres, 1) + "|" + Texte(*v(z).TitresUTF8, 0); },
         "Un|Zwei|\xD0\x94"},
    };
    for (const auto& c : cas) {
        TTableauZoneType& z = Zone(std::string("[Type=OBJET_VIDEO_HTML,") + c.items + "]");
        EXPECT_EQ(c.champ(z), c.attendu) << c.items;
    }
}

TEST_F(ChargeurS1, VideoTitlesOfOtherLanguagesInTheUtf8Pass)
{
    // The French title comes from the zone's line and the Russian one from the form's UTF-8 line,
    // so the test fails if either source is skipped or put in the wrong list.
    auto& z = dynamic_cast<TZoneTypeHTMLVideo&>(Zone("[Type=OBJET_VIDEO_HTML,Id=V,Texte|FR=f]", "Texte|RU=\xD0\x94\xD0\xB0"));
    EXPECT_EQ(Texte(*z.Titres, 0), "f");
    EXPECT_EQ(Texte(*z.TitresUTF8, 0), "\xD0\x94\xD0\xB0");
}

TEST_F(ChargeurS1, ExternalProgramLineDropsItsOldKeys)
{
    using P = TZoneTypeHTMLProgrammeExterne;
    // NomFonction, TypeProgramme and ParametresFonction are accepted on reading but do not come
    // back. A subfolder and an escaped comma are kept. A path that climbs out or names a drive
    // leaves FichierHTML empty, and the key is then not written.
    const struct {
        const char* items;
        const char* fichier;
        const char* ecrit;
    } cas[] = {
        {"FichierHTML=agenda.html,NomFonction=f,TypeProgramme=2,ParametresFonction=a;b", "agenda.html",
         ",FichierHTML=agenda.html"},
        {"FichierHTML=sous\\carte\\, v2.html", "sous\\carte, v2.html", ",FichierHTML=sous\\carte\\, v2.html"},
        {"FichierHTML=..\\config\\x.qrb", "", ""},
        {"FichierHTML=C:\\Windows\\x.html", "", ""},
    };
    for (const auto& c : cas) {
        auto& z = dynamic_cast<P&>(Zone(std::string("[Type=OBJET_PROGRAMME_EXTERNE_HTML,Id=P,Left=0,Top=0,Width=10,Height=10,") + c.items + "]"));
        EXPECT_EQ(z.FichierHTML, c.fichier) << c.items;
        // The geometry and Id are fixed in every case, so just the tail of the line differs: a
        // FichierHTML key or nothing.
        EXPECT_EQ(Ecrit(z), std::string("[Type=OBJET_PROGRAMME_EXTERNE_HTML,Id=P,Left=0,Top=0,Width=10,Height=10") +
                                c.ecrit + "]")
            << c.items;
    }
}

TEST_F(ChargeurS1, LineAndSimpleFrameKeys)
{
    // Both line flags need the exact spelling Oui; 1 and oui leave them off. Bordure is read
    // letter by letter: in BxT the B and T set bottom and top and the x is ignored.
    const struct {
        const char* ligne;
        std::function<std::string(TTableauZoneType&)> champ;
        const char* attendu;
    } cas[] = {
        {"[Type=OBJET_LIGNE_HTML,Verticale=Oui,Complete=Oui]",
         [](auto& z) {
             auto& l = dynamic_cast<TZoneTypeHTMLLigne&>(z);
             return std::string(l.Verticale ? "V" : "-") + (l.Complete ? "C" : "-");
         },
         "VC"},
        {"[Type=OBJET_LIGNE_HTML,Verticale=1,Complete=oui]",
         [](auto& z) {
             auto& l = dynamic_cast<TZoneTypeHTMLLigne&>(z);
             return std::string(l.Verticale ? "V" : "-") + (l.Complete ? "C" : "-");
         },
         "--"},
        {"[Type=OBJET_LIGNE_HTML,CouleurBordures=1-2-3,CouleurBorduresOk=Oui]",
         [](auto& z) { return z.CouleurBordures + (z.CouleurBorduresOk ? "+" : "-"); }, "1-2-3+"},
        {"[Type=OBJET_CADRE_SIMPLE_HTML,CouleurFond=4-5-6,CouleurFondOk=Oui,Bordure=BxT]",
         [](auto& z) {
             // Sides are printed in a fixed order, top first, so BxT gives TB whatever the order
             // in the line.
             return z.CouleurFond + (z.CouleurFondOk ? "+" : "-") + (z.BordureHaut ? "T" : "") +
                    (z.BordureBas ? "B" : "") + (z.BordureGauche ? "L" : "") + (z.BordureDroite ? "R" : "");
         },
         "4-5-6+TB"},
    };
    for (const auto& c : cas) {
        TTableauZoneType& z = Zone(c.ligne);
        EXPECT_EQ(c.champ(z), c.attendu) << c.ligne;
    }
    // A key of the line type does not change the class: the zone is still a simple frame.
    EXPECT_NE(dynamic_cast<TZoneTypeHTMLCadreSimple*>(&Zone("[Type=OBJET_CADRE_SIMPLE_HTML,Verticale=Oui]")), nullptr);
}

} // namespace
