#include "steps/StructureExcel.h"

#include "qrb/StructQRB.h"

namespace {

// A section's font, colour and border, set when given and deleted otherwise.
void EcritPresentation(TtplBlocQRB& c, std::string_view police, std::string_view couleur, std::string_view bordure,
                       const std::string& p, const std::string& f, bool b)
{
    if (!p.empty())
        c.EcritParametre(police, p);
    else
        c.SupprimeParametre(police);
    if (!f.empty())
        c.EcritParametre(couleur, f);
    else
        c.SupprimeParametre(couleur);
    if (b)
        c.EcritParametre(bordure, "1");
    else
        c.SupprimeParametre(bordure);
}

void SupprimeCles(TtplBlocQRB& c, std::initializer_list<std::string_view> cles)
{
    for (std::string_view cle : cles)
        c.SupprimeParametre(cle);
}

bool Coche(const TtplBlocQRB& c, std::string_view cle)
{
    return c.LitParametre(cle) == "1";
}

} // namespace

TStructureExcel::TStructureExcel(TtplBlocQRB* bloc, const TStructureExcel& source) : TStructureExcel(source)
{
    Bloc = bloc;
}

std::string TStructureExcel::CleRupture(std::string_view base, int niveau)
{
    std::string cle(base);
    if (niveau <= 1)
        return cle;
    const char chiffre = static_cast<char>('0' + niveau);
    const std::size_t p = cle.find("Rupture");
    if (p == std::string::npos)
        cle += chiffre;
    else
        cle.insert(p + 7, 1, chiffre);
    return cle;
}

TtplBlocQRB* TStructureExcel::Config() const
{
    return Bloc ? Bloc->ChercheBloc("tpl_config", true) : nullptr;
}

void TStructureExcel::Sauve() const
{
    TtplBlocQRB* c = Config();
    if (!c)
        return;
    if (TitreOk) {
        c->EcritParametre("TitreOk", "1");
        c->EcritParametre("Titre", Titre);
        EcritPresentation(*c, "PoliceTexteTitre", "CouleurFondTitre", "BordureTitreOk", PoliceTexteTitre,
                          CouleurFondTitre, BordureTitreOk);
    } else {
        SupprimeCles(*c, {"TitreOk", "Titre", "PoliceTexteTitre", "CouleurFondTitre", "BordureTitreOk"});
    }
    if (EnteteOk) {
        c->EcritParametre("EnteteExcelOk", "1");
        EcritPresentation(*c, "PoliceTexteEntete", "CouleurFondEntete", "BordureEnteteOk", PoliceTexteEntete,
                          CouleurFondEntete, BordureEnteteOk);
    } else {
        SupprimeCles(*c, {"EnteteExcelOk", "PoliceTexteEntete", "CouleurFondEntete", "BordureEnteteOk"});
    }
    EcritPresentation(*c, "PoliceTexteCorps", "CouleurFondCorps", "BordureCorpsOk", PoliceTexteCorps, CouleurFondCorps,
                      BordureCorpsOk);
    bool niveauxAuDessus = true;
    for (int n = 1; n <= NombreRuptures; ++n) {
        const TRuptureExcel& r = Ruptures[static_cast<std::size_t>(n - 1)];
        niveauxAuDessus = niveauxAuDessus && r.Ok;
        const auto cle = [n](std::string_view base) { return CleRupture(base, n); };
        if (niveauxAuDessus) {
            c->EcritParametre(cle("RuptureOk"), "1");
            c->EcritParametre(cle("CritereRupture"), r.Critere);
            c->EcritParametre(cle("ValeurAffichee"), r.ValeurAffichee);
            c->EcritParametre(cle("SensTriAscendant"), r.SensTriAscendant ? "1" : "0");
            EcritPresentation(*c, cle("PoliceTexteRupture"), cle("CouleurFondRupture"), cle("BordureRuptureOk"),
                              r.PoliceTexte, r.CouleurFond, r.BordureOk);
        } else {
            SupprimeCles(*c, {cle("RuptureOk"), cle("CritereRupture"), cle("ValeurAffichee"), cle("SensTriAscendant"),
                            cle("PoliceTexteRupture"), cle("CouleurFondRupture"), cle("BordureRuptureOk")});
        }
        if (n == 1) {
            if (niveauxAuDessus && UneFeuilleParRuptureOk)
                c->EcritParametre("UneFeuilleParRuptureOk", "1");
            else
                c->SupprimeParametre("UneFeuilleParRuptureOk");
        }
    }
    if (PiedOk) {
        c->EcritParametre("PiedOk", "1");
        EcritPresentation(*c, "PoliceTextePied", "CouleurFondPied", "BordurePiedOk", PoliceTextePied, CouleurFondPied,
                          BordurePiedOk);
    } else {
        SupprimeCles(*c, {"PiedOk", "PoliceTextePied", "CouleurFondPied", "BordurePiedOk"});
    }
}

void TStructureExcel::Supprime() const
{
    TtplBlocQRB* c = Config();
    if (!c)
        return;
    SupprimeCles(*c, {"TitreOk", "Titre", "PoliceTexteTitre", "CouleurFondTitre", "BordureTitreOk", "EnteteExcelOk",
                    "PoliceTexteEntete", "CouleurFondEntete", "BordureEnteteOk", "PoliceTexteCorps", "CouleurFondCorps",
                    "BordureCorpsOk"});
    for (int n = 1; n <= NombreRuptures; ++n) {
        const auto cle = [n](std::string_view base) { return CleRupture(base, n); };
        SupprimeCles(*c, {cle("RuptureOk"), cle("CritereRupture"), cle("ValeurAffichee"), cle("PoliceTexteRupture"),
                        cle("CouleurFondRupture"), cle("BordureRuptureOk"), cle("SensTriAscendant")});
        if (n == 1)
            c->SupprimeParametre("UneFeuilleParRuptureOk");
    }
    SupprimeCles(*c, {"PiedOk", "PoliceTextePied", "CouleurFondPied", "BordurePiedOk"});
}

void TStructureExcel::Charge()
{
    const TtplBlocQRB* c = Config();
    if (!c)
        return;
    TitreOk = Coche(*c, "TitreOk");
    Titre = c->LitParametre("Titre");
    PoliceTexteTitre = c->LitParametre("PoliceTexteTitre");
    CouleurFondTitre = c->LitParametre("CouleurFondTitre");
    BordureTitreOk = Coche(*c, "BordureTitreOk");
    EnteteOk = Coche(*c, "EnteteExcelOk");
    PoliceTexteEntete = c->LitParametre("PoliceTexteEntete");
    CouleurFondEntete = c->LitParametre("CouleurFondEntete");
    BordureEnteteOk = Coche(*c, "BordureEnteteOk");
    PoliceTexteCorps = c->LitParametre("PoliceTexteCorps");
    CouleurFondCorps = c->LitParametre("CouleurFondCorps");
    BordureCorpsOk = Coche(*c, "BordureCorpsOk");
    for (int n = 1; n <= NombreRuptures; ++n) {
        TRuptureExcel& r = Ruptures[static_cast<std::size_t>(n - 1)];
        const auto cle = [n](std::string_view base) { return CleRupture(base, n); };
        r.Ok = Coche(*c, cle("RuptureOk"));
        r.PoliceTexte = c->LitParametre(cle("PoliceTexteRupture"));
        r.CouleurFond = c->LitParametre(cle("CouleurFondRupture"));
        r.BordureOk = Coche(*c, cle("BordureRuptureOk"));
        r.Critere = c->LitParametre(cle("CritereRupture"));
        r.ValeurAffichee = c->LitParametre(cle("ValeurAffichee"));
        r.SensTriAscendant = c->LitParametre(cle("SensTriAscendant")) != "0";
    }
    UneFeuilleParRuptureOk = Coche(*c, "UneFeuilleParRuptureOk");
    PiedOk = Coche(*c, "PiedOk");
    PoliceTextePied = c->LitParametre("PoliceTextePied");
    CouleurFondPied = c->LitParametre("CouleurFondPied");
    BordurePiedOk = Coche(*c, "BordurePiedOk");
}
