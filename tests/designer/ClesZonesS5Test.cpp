// The loader's keys of the embedded-URL, file-list, QRB-access-buttons, multi-user and
// embedded-file zones: each line read into its zone (flags by their own spelling, unsafe folders
// and bad numbers refused) and written back.
#include <gtest/gtest.h>

#include <functional>

#include "base/ListeStrings.h"
#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLFichierEncapsule.h"
#include "zones/ZoneTypeHTMLListeBoutonAccesQrb.h"
#include "zones/ZoneTypeHTMLListeFichiers.h"
#include "zones/ZoneTypeHTMLMultiUsers.h"
#include "zones/ZoneTypeHTMLUrlIncrustee.h"

namespace {

// Runs lines of five zone types through the loader and back, table by table. Each case gives a
// line, a function that flattens the zone's fields into one string, the string expected and the
// line expected on writing; Verifie does both comparisons. The fixture builds a fresh document for
// every line, so a zone lives only until the next load. The controls here remember their text,
// which lets the last test see what a zone displays.
class ControleTexte : public FauxControle {
public:
    void AffecteTexte(const std::string& t) override { texte = t; }
    std::string DonneTexte() const override { return texte; }
    std::string texte;
};

// The arguments are ignored: every zone type gets the same text-keeping control, newly allocated
// for each call.
TAdvControle* Fabrique(TTableauZoneType&, TSurfaceConception*, int, int, int, int)
{
    return new ControleTexte;
}

// Holds what the loader needs around it: the environment, a registry installed as a service, the
// designer services and the current document. It is public because Verifie, a free function,
// reaches Zone through a member pointer.
class ClesS5 : public ::testing::Test {
public:
    ClesS5()
    {
        // Must precede the loop, which asks the registry for the types these models added.
        InscritModelesZones(registre);
        for (const TTypeZoneInscrit& t : registre.DonneTypes())
            registre.InscritControle(t.Code, Fabrique);
        registre.InscritControleOpaque(Fabrique);
    }
    ~ClesS5() override
    {
        if (doc)
            doc->Vide();
    }
    // The zone of one line, read on a standard form.
    TTableauZoneType& Zone(const std::string& ligne)
    {
        // Assigning doc drops the previous document, so a reference returned by an earlier call
        // must no longer be used.
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "    [tpl_formulaire:Hauteur=400]\n        " +
                       ligne + "\n    [/tpl_formulaire]\n[/tpl_traitement]\n");
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        auto* w = new FenetreConcepteur;
        w->DonneStructure()->Formulaire = f.at(0);
        f.at(0)->AttacheFenetre(w, w->DonneStructure(), [](TFenetreIntegree* x) { delete x; });
        ChargeZonesFormulaire(w, f.at(0), doc->TrouveBloc("tpl_traitement", 0), doc.get());
        const auto& zones = w->DonneStructure()->DonneListeZones();
        // A wrong count is reported without stopping the test. With no zone at all, at(0) then
        // throws instead of reading past the end.
        EXPECT_EQ(zones.size(), 1u);
        return *zones.at(0);
    }
    // The zone's line as written again, less the indentation and the line end.
    static std::string Ecrit(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "");
        // Cuts exactly two characters, the CR and LF that end a written line, so that the result
        // compares directly with the line given in a case.
        return t.substr(0, t.size() - 2);
    }

    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle {&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles {&services};
    std::unique_ptr<TStructureQRB> doc;
};

// One row of a table. The reader is a std::function so that each test can flatten the fields of
// its own zone class.
struct Cas {
    std::string ligne;
    std::function<std::string(TTableauZoneType&)> lu;
    std::string attendu;   // what `lu` gives
    std::string ecrit;     // the line written back ("" when it is `ligne`)
};

// Zone is passed as a member pointer because it needs the fixture's state, while Ecrit is static
// and fits a plain function pointer.
void Verifie(ClesS5& f, TTableauZoneType& (ClesS5::*zone)(const std::string&), const Cas& c,
             std::string (*ecrit)(TTableauZoneType&))
{
    // The line is loaded once, and both checks below use the same zone, before another load can
    // replace it.
    TTableauZoneType& z = (f.*zone)(c.ligne);
    EXPECT_EQ(c.lu(z), c.attendu) << c.ligne;
    EXPECT_EQ(ecrit(z), c.ecrit.empty() ? c.ligne : c.ecrit) << c.ligne;
}

std::string Un(bool b)
{
    return b ? "1" : "0";
}

// Geometry shared by the test lines. It is repeated in the expected output too, where it stands
// before the keys of the type.
const std::string G = "Left=0,Top=0,Width=10,Height=10";

TEST_F(ClesS5, EmbeddedUrl)
{
    const auto url = [](TTableauZoneType& z) {
        auto& u = dynamic_cast<TZoneTypeHTMLUrlIncrustee&>(z);
        return u.Url;
    };
    // A backslash protects commas and brackets inside a value, so the expression reads as
    // Concat('a',[b]) and is escaped again on writing. The second case shows that a missing Url is
    // written as an empty key.
    const Cas cas[] = {
        {"[Type=OBJET_URL_INCRUSTEE,Id=U1," + G + ",Url=Concat('a'\\,\\[b\\])]", url, "Concat('a',[b])", ""},
        {"[Type=OBJET_URL_INCRUSTEE,Id=U1," + G + "]", url, "", "[Type=OBJET_URL_INCRUSTEE,Id=U1," + G + ",Url=]"},
    };
    for (const Cas& c : cas)
        Verifie(*this, &ClesS5::Zone, c, &ClesS5::Ecrit);
    // The code is spelled as a number, so a changed constant would show up here.
    EXPECT_EQ(Zone("[Type=OBJET_URL_INCRUSTEE,Id=U1," + G + "]").CodeType, 1021);
}

TEST_F(ClesS5, FileList)
{
    using F = TZoneTypeHTMLListeFichiers;
    // Puts the fields in one string, flags as digits. In 1|0|0|1,000 the deletion flag is on,
    // VantorDrive and Actualiser are off, the filter option is on, both filters are empty around
    // the comma, and the last three flags are off.
    const auto reglages = [](TTableauZoneType& z) {
        auto& f = dynamic_cast<F&>(z);
        return f.TypePresentation + "|" + f.RepertoireBase + "|" + f.RepertoireRelatif + "|" + f.ExtensionFichiers + "|" +
               Un(f.AutoriseSuppressionOk) + f.AutoriserSuppressionSi + "|" + Un(f.ActivationVantorDrive) +
               f.AutoriserVantorDriveSi + "|" + Un(f.Actualiser) + "|" + Un(f.AfficherOptionFiltrage) + f.FiltreFichiers +
               "," + f.FiltreRepertoires + Un(f.NoeudsSousRepertoiresOuverts) + Un(f.AfficherDateFichiers) +
               Un(f.AfficherTailleFichiers);
    };
    const std::string debut = "[Type=OBJET_LISTE_FICHIERS,Id=L1," + G;
    // These five keys are written even when the line that was read had none of them, so a bare
    // line comes back longer.
    const std::string defaut = ",TypePresentation=LISTE,RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>,RepertoireRelatif=,"
                               "ExtensionFichiers=,AutoriseSuppressionOk=1";
    // The second case sets every key and must come back unchanged: the quotes of the relative
    // folder stay part of its value, and only its comma is escaped. In the last case the base
    // folder starts with a token but goes on with a path, and is refused like a plain path.
    const Cas cas[] = {
        {debut + "]", reglages, "LISTE|<REP_DOSSIER_WORK_SYSTEM>|||1|0|0|1,000", debut + defaut + "]"},
        {debut +
             ",TypePresentation=ARBRE,RepertoireBase=<REP_DOSSIER_PRIVE1>,RepertoireRelatif='a\\,b',ExtensionFichiers=docx;txt,"
             "AutoriseSuppressionOk=1,AutoriserSuppressionSi={X}=1,ActivationVantorDrive=1,AutoriserVantorDriveSi=,"
             "Actualiser=1,AfficherOptionFiltrage=0,FiltreFichiers=f\\,g,FiltreRepertoires=\\[r\\],"
             "NoeudsSousRepertoiresOuverts=1,AfficherDateFichiers=1,AfficherTailleFichiers=1]",
         reglages, "ARBRE|<REP_DOSSIER_PRIVE1>|'a,b'|docx;txt|1{X}=1|1|1|0f,g,[r]111", ""},
        // Flags spelled "Oui" are off; only "1" sets them.
        {debut + ",AutoriseSuppressionOk=Oui,Actualiser=Oui,AfficherOptionFiltrage=Oui]", reglages,
         "LISTE|<REP_DOSSIER_WORK_SYSTEM>|||0|0|0|0,000",
         debut + ",TypePresentation=LISTE,RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>,RepertoireRelatif=,"
                 "ExtensionFichiers=,AutoriseSuppressionOk=0]"},
        // A base folder that is not a folder token keeps the default.
        {debut + ",RepertoireBase=C:\\Windows]", reglages, "LISTE|<REP_DOSSIER_WORK_SYSTEM>|||1|0|0|1,000",
         debut + defaut + "]"},
        {debut + ",RepertoireBase=<REP_DOSSIER_WORK_TMP>\\..\\..]", reglages,
         "LISTE|<REP_DOSSIER_WORK_SYSTEM>|||1|0|0|1,000", debut + defaut + "]"},
    };
    for (const Cas& c : cas)
        Verifie(*this, &ClesS5::Zone, c, &ClesS5::Ecrit);
}

TEST_F(ClesS5, QrbAccessButtons)
{
    using Q = TZoneTypeHTMLListeBoutonAccesQrb;
    // The excluded files are shown as a count, a colon and the names joined by plus signs, so
    // 2:a.qrb+b.qrb proves that the list was split in two and not kept as one text.
    const auto reglages = [](TTableauZoneType& z) {
        auto& q = dynamic_cast<Q&>(z);
        return q.RepertoireRelatifBoutonsQrb + "|" + q.NombreColonnes + "|" +
               std::to_string(q.FichiersExclus->DonneNombre()) + ":" + q.FichiersExclus->Joint("+") + "|" +
               q.HauteurBoutonsAffichageBoutonsQrb;
    };
    const std::string debut = "[Type=OBJET_LISTE_BOUTONS_ACCES_QRB," + G;
    // This type is written without an Id here, and its four own keys appear even when empty.
    const std::string defaut =
        debut + ",RepertoireRelatifBoutonsQrb=,NombreColonnes=1,FichiersExclus=,HauteurBoutonsAffichageBoutonsQrb=30]";
    // Semicolons split the excluded files. A repeated key adds to the list instead of replacing
    // it, and the writer merges the names into a single key. An empty NombreColonnes is not the
    // same as a missing one: the first clears the text, the second leaves the default 1.
    const Cas cas[] = {
        {debut + "]", reglages, "|1|0:|30", defaut},
        {debut + ",RepertoireRelatifBoutonsQrb=/menus/admin,NombreColonnes=3,FichiersExclus=a.qrb;b.qrb,"
                 "HauteurBoutonsAffichageBoutonsQrb=45]",
         reglages, "/menus/admin|3|2:a.qrb+b.qrb|45", ""},
        {debut + ",RepertoireRelatifBoutonsQrb=,NombreColonnes=1,FichiersExclus=,HauteurBoutonsAffichageBoutonsQrb=30]",
         reglages, "|1|0:|30", ""},
        // Read twice: the parts of both.
        {debut + ",FichiersExclus=a.qrb,FichiersExclus=b.qrb;c.qrb]", reglages, "|1|3:a.qrb+b.qrb+c.qrb|30",
         debut + ",RepertoireRelatifBoutonsQrb=,NombreColonnes=1,FichiersExclus=a.qrb;b.qrb;c.qrb,"
                 "HauteurBoutonsAffichageBoutonsQrb=30]"},
        // Folders leaving system\config keep the default; the counts are texts, kept as read.
        {debut + ",RepertoireRelatifBoutonsQrb=/../../Windows,NombreColonnes=trois,HauteurBoutonsAffichageBoutonsQrb=-5]",
         reglages, "|trois|0:|-5",
         debut + ",RepertoireRelatifBoutonsQrb=,NombreColonnes=trois,FichiersExclus=,HauteurBoutonsAffichageBoutonsQrb=-5]"},
        {debut + ",NombreColonnes=,HauteurBoutonsAffichageBoutonsQrb=]", reglages, "||0:|",
         debut + ",RepertoireRelatifBoutonsQrb=,NombreColonnes=,FichiersExclus=,HauteurBoutonsAffichageBoutonsQrb=]"},
        {debut + ",RepertoireRelatifBoutonsQrb=C:/Windows]", reglages, "|1|0:|30", defaut},
    };
    for (const Cas& c : cas)
        Verifie(*this, &ClesS5::Zone, c, &ClesS5::Ecrit);
}

TEST_F(ClesS5, MultiUsers)
{
    // The two texts come first and the flag last, so a bare line gives two empty parts and a 0.
    const auto reglages = [](TTableauZoneType& z) {
        auto& m = dynamic_cast<TZoneTypeHTMLMultiUsers&>(z);
        return m.FiltreFixeBDDMultiUsers + "|" + m.TriFixeBDDMultiUsers + "|" + Un(m.InhiberSiFormulaireNON);
    };
    const std::string debut = "[Type=OBJET_MULTI_USERS,Id=M1," + G;
    // Unlike the flags of the file list, this one accepts Oui as well as 1, and it is written back
    // as 1. Fields left empty or off are not written, so the bare line returns unchanged.
    const Cas cas[] = {
        {debut + "]", reglages, "||0", ""},
        {debut + ",FiltreFixeBDDMultiUsers=ID IN (1\\,2),TriFixeBDDMultiUsers=NOM\\, PRENOM,InhiberSiFormulaireNON=1]",
         reglages, "ID IN (1,2)|NOM, PRENOM|1", ""},
        {debut + ",InhiberSiFormulaireNON=Oui]", reglages, "||1", debut + ",InhiberSiFormulaireNON=1]"},
    };
    for (const Cas& c : cas)
        Verifie(*this, &ClesS5::Zone, c, &ClesS5::Ecrit);
}

TEST_F(ClesS5, EmbeddedFileShowsItsFieldName)
{
    // The Id has two parts separated by a dot, and the control shows what follows it:
    // CLIENT.CONTRAT gives CONTRAT.
    const std::string ligne = "[Type=OBJET_FICHIER_ENCAPSULE_HTML,Id=CLIENT.CONTRAT," + G + "]";
    TTableauZoneType& z = Zone(ligne);
    ASSERT_NE(dynamic_cast<TZoneTypeHTMLFichierEncapsule*>(&z), nullptr);
    EXPECT_EQ(z.Controle->DonneTexte(), "CONTRAT");
    EXPECT_EQ(Ecrit(z), ligne);
    // This second load replaces the document, so the checks on z have to come before it. Without
    // an Id the text is empty.
    TTableauZoneType& sansId = Zone("[Type=OBJET_FICHIER_ENCAPSULE_HTML," + G + "]");
    EXPECT_EQ(sansId.Controle->DonneTexte(), "");
}

} // namespace
