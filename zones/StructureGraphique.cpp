/*
 * Writes the settings of a chart as the key and value part of a zone line, and takes them back one
 * pair at a time. The writer picks the keys by chart kind and leaves out many settings that are
 * off, empty or at a usual value. The reader dispatches each key through tables of member
 * pointers, with a few keys handled apart. Because a missing key can mean "off" for one kind and
 * "default" for another, the reader records which of the ambiguous keys it has seen and settles
 * the rest from the current kind. Writer, key tables and absence rules must therefore change
 * together.
 */
#include "zones/StructureGraphique.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "base/Nombres.h"
#include "zones/OutilsLigneZone.h"

namespace {

using G = TStructureGraphique;

// ",cle=valeur" with "," "[" "]" escaped in every value: series, labels or colours holding a
// comma or a bracket would otherwise split or end the zone line when it is read back.
void AjouteItem(std::string& t, std::string_view cle, std::string_view valeur)
{
    detail::AjouteItem(t, cle, detail::Echappe(valeur));
}

// Exact comparison, case included.
bool EstParmi(const std::string& type, std::initializer_list<std::string_view> types)
{
    for (std::string_view t : types)
        if (type == t)
            return true;
    return false;
}

std::string_view OuiNon(bool v)
{
    return v ? "Oui" : "Non";
}

// The labels joined by ";", empty ones included at every place (";b;c" is three labels).
std::string JointEtiquettes(const TListeStrings& etiquettes)
{
    std::string r;
    for (int i = 0; i < etiquettes.DonneNombre(); ++i) {
        if (i > 0)
            r += ';';
        // A null entry counts as an empty label, and its separator is still written, so later
        // labels keep their rank.
        if (const std::string* e = etiquettes.DonneChaine(i))
            r += *e;
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Numbers read from a line

// The leading decimal digits of the value as a number (0 when there are none; the largest
// 32-bit number beyond it).
std::int32_t ChiffresDeTete(const std::string& valeur)
{
    // The first character is tested before converting: a leading sign or space gives 0, so "-3"
    // cannot become a negative number of divisions.
    return !valeur.empty() && valeur[0] >= '0' && valeur[0] <= '9' ? ConvertitAnsiEnEntier(valeur) : 0;
}

// ---------------------------------------------------------------------------------------------
// Keys of the line

// Texts, kept as read.
struct CleTexte {
    // A key and the member it fills, as a pointer to member, so that one loop can assign every
    // text setting.
    std::string_view Cle;
    std::string G::*Champ;
};

// The same pairing for yes/no settings.
struct CleDrapeau {
    std::string_view Cle;
    bool G::*Champ;
};

// Used for reading only: a new text setting needs a row here and its own line in the writer.
// NbDivisionsJauge and SensLegendeHorizontal are absent from both tables because AffecteParametre
// treats them apart.
constexpr CleTexte Textes[] = {
    {"NomTableauValeurs", &G::NomTableauValeurs},
    {"TypeGraphe", &G::TypeGraphe},
    {"SousTypeGraphe", &G::SousTypeGraphe},
    {"NoColonneEtiquette", &G::NoColonneEtiquette},
    {"NoColonnesValeurs", &G::NoColonnesValeurs},
    {"CouleursSeries", &G::CouleursSeries},
    {"CouleursFondCourbes", &G::CouleursFondCourbes},
    {"GraphesParticuliersSeries", &G::GraphesParticuliersSeries},
    {"NoColonneValeurs2", &G::NoColonneValeurs2},
    {"NoColonneValeurs3", &G::NoColonneValeurs3},
    {"ValeurMinimale", &G::ValeurMinimale},
    {"ValeurMaximale", &G::ValeurMaximale},
    {"Legende", &G::Legende},
    {"Titre", &G::Titre},
    {"TitreAxeX", &G::TitreAxeX},
    {"TitreAxeY", &G::TitreAxeY},
    {"NombreDecimales", &G::NombreDecimales},
    {"Unite", &G::Unite},
    {"ParametresPourcents", &G::ParametresPourcents},
    {"AngleEtiquette", &G::AngleEtiquette},
    {"CouleurFondGraphe", &G::CouleurFondGraphe},
    {"EtiquetteJauge", &G::EtiquetteJauge},
    {"ValeurJauge", &G::ValeurJauge},
    {"ValeurObjectif", &G::ValeurObjectif},
    {"ValeurInterval1", &G::ValeurInterval1},
    {"ValeurInterval2", &G::ValeurInterval2},
    {"ValeurInterval3", &G::ValeurInterval3},
    {"ValeurInterval4", &G::ValeurInterval4},
    {"ValeurInterval5", &G::ValeurInterval5},
    {"CouleurInterval1", &G::CouleurInterval1},
    {"CouleurInterval2", &G::CouleurInterval2},
    {"CouleurInterval3", &G::CouleurInterval3},
    {"CouleurInterval4", &G::CouleurInterval4},
    {"CouleurInterval5", &G::CouleurInterval5},
    {"CouleurJauge2", &G::CouleurJauge2},
    {"CouleurObjectif", &G::CouleurObjectif},
};

// On exactly when the value is "Oui".
constexpr CleDrapeau Drapeaux[] = {
    {"BordureLegende", &G::BordureLegende},
    {"SourceDonneesAutomatique", &G::SourceDonneesAutomatique},
    {"BordureGraphe", &G::BordureGraphe},
    {"Ombre", &G::Ombre},
    {"AfficherDonneesOk", &G::AfficherDonneesOk},
    {"AfficherValeursOk", &G::AfficherValeursOk},
    {"AfficherValeurObjectifOk", &G::AfficherValeurObjectifOk},
    {"AfficherPourcentsOk", &G::AfficherPourcentsOk},
    {"EtiquettesVisibles", &G::EtiquettesVisibles},
    {"BarresHorizontales", &G::BarresHorizontales},
    {"FunnelHauteurBlocProportionnelle", &G::FunnelHauteurBlocProportionnelle},
    {"FunnelLargeurBlocProportionnelle", &G::FunnelLargeurBlocProportionnelle},
    {"FunnelPresentationInversee", &G::FunnelPresentationInversee},
};

// Settings that the writer leaves out when off or empty while their default is on or filled.
// The chart kinds for which the writer would have written them.
enum Absence : unsigned {
    // Each value is both an index into ClesAbsences and a bit number in `lues_`, so NombreAbsences
    // must stay last and the count must fit the bits of `lues_`.
    AbsSousType,
    AbsDonnees,
    AbsValeurs,
    AbsPourcents,
    AbsEtiquettes,
    AbsDivisions,
    AbsCouleurJauge2,
    AbsCouleurObjectif,
    NombreAbsences
};

// Same order as the enumeration; a swapped pair would mark the wrong setting as read.
constexpr std::array<std::string_view, NombreAbsences> ClesAbsences = {
    "SousTypeGraphe",    "AfficherDonneesOk", "AfficherValeursOk", "AfficherPourcentsOk",
    "EtiquettesVisibles", "NbDivisionsJauge", "CouleurJauge2",     "CouleurObjectif",
};

// The default of the number of gauge divisions.
constexpr std::int32_t DivisionsDefaut = 6;
// Given back by AppliqueAbsences to the kinds for which the writer writes no such colour.
constexpr std::string_view CouleurJauge2Defaut = "36;112;250;1-0;0;0-12";
constexpr std::string_view CouleurObjectifDefaut = "192;192;192;0.2";

// ---------------------------------------------------------------------------------------------
// Writing

void AjouteNonVide(std::string& t, std::string_view cle, const std::string& v)
{
    // Leaves the key out instead of writing an empty value.
    if (!v.empty())
        AjouteItem(t, cle, v);
}

// The data part of the charts that are neither gauges nor progress bars.
void EcritDonnees(const G& g, std::string& t)
{
    const std::string& type = g.TypeGraphe;
    // Written in both cases, since it tells which of the two data forms follows.
    AjouteItem(t, "SourceDonneesAutomatique", OuiNon(g.SourceDonneesAutomatique));
    // The column settings are written even when empty, unlike the texts that go through
    // AjouteNonVide.
    if (g.SourceDonneesAutomatique) {
        AjouteItem(t, "NomTableauValeurs", g.NomTableauValeurs);
        AjouteItem(t, "NoColonneEtiquette", g.NoColonneEtiquette);
        AjouteItem(t, "NoColonnesValeurs", g.NoColonnesValeurs);
        AjouteItem(t, "CouleursSeries", g.CouleursSeries);
        // A histogram with horizontal bars is left out here, so these two settings are not saved
        // for it.
        if ((type == "Histogramme" && !g.BarresHorizontales) || type == "Courbe") {
            AjouteItem(t, "CouleursFondCourbes", g.CouleursFondCourbes);
            AjouteItem(t, "GraphesParticuliersSeries", g.GraphesParticuliersSeries);
        }
        if (type == "Bulle") {
            AjouteItem(t, "NoColonneValeurs2", g.NoColonneValeurs2);
            AjouteItem(t, "NoColonneValeurs3", g.NoColonneValeurs3);
        }
    } else {
        // Numbered from 1 in list order: Serie1, Serie2 and so on. The reader ignores the number
        // and relies on that order.
        for (int i = 0; i < g.Series->DonneNombre(); ++i)
            AjouteItem(t, "Serie" + std::to_string(i + 1), *g.Series->DonneChaine(i));
        // All labels go into one value, split again at ";" when read.
        AjouteItem(t, "Etiquettes", JointEtiquettes(*g.Etiquettes));
    }
    // Without a legend its border and direction are dropped as well.
    if (g.Legende != "Aucune" && !EstParmi(type, {"Bulle", "Radar"})) {
        AjouteItem(t, "Legende", g.Legende);
        AjouteItem(t, "BordureLegende", OuiNon(g.BordureLegende));
        // Written only when on, which is why the reader takes the mere presence of the key as
        // "on".
        if (g.SensLegendeHorizontal)
            AjouteItem(t, "SensLegendeHorizontal", "Oui");
    }
    // An empty angle and "0" are both left out.
    if (EstParmi(type, {"Histogramme", "Courbe", "Aire"}) && !g.AngleEtiquette.empty() && g.AngleEtiquette != "0")
        AjouteItem(t, "AngleEtiquette", g.AngleEtiquette);
    if (type == "Histogramme" && g.BarresHorizontales)
        AjouteItem(t, "BarresHorizontales", "Oui");
}

// The gauge's intervals, numbered densely from 1: a filled bound writes its bound and colour,
// and, when the next bound is empty, the next colour under the next number.
void EcritIntervalles(const G& g, std::string& t)
{
    const std::string* bornes[] = {&g.ValeurInterval1, &g.ValeurInterval2, &g.ValeurInterval3, &g.ValeurInterval4,
                                   &g.ValeurInterval5};
    const std::string* couleurs[] = {&g.CouleurInterval1, &g.CouleurInterval2, &g.CouleurInterval3,
                                     &g.CouleurInterval4, &g.CouleurInterval5};
    // Last number used in the line, which can differ from the position of the member written.
    int n = 0;
    for (int i = 0; i < 5; ++i) {
        if (bornes[i]->empty())
            continue;
        ++n;
        AjouteItem(t, "ValeurInterval" + std::to_string(n), *bornes[i]);
        AjouteItem(t, "CouleurInterval" + std::to_string(n), *couleurs[i]);
        // Gives a colour to the range past a bound with no filled neighbour. Bounds "10" and "20"
        // alone write bound and colour 1, bound and colour 2, then colour 3. With only the first
        // and third filled, the line holds bounds 1 and 3 and colours 1 to 4. The test on `i`
        // keeps the read inside the array, so five filled bounds add no extra colour.
        if (i < 4 && bornes[i + 1]->empty()) {
            ++n;
            AjouteItem(t, "CouleurInterval" + std::to_string(n), *couleurs[i + 1]);
        }
    }
}

// The data part of gauges and progress bars.
void EcritJauge(const G& g, std::string& t)
{
    AjouteNonVide(t, "EtiquetteJauge", g.EtiquetteJauge);
    AjouteNonVide(t, "ValeurJauge", g.ValeurJauge);
    AjouteNonVide(t, "ValeurObjectif", g.ValeurObjectif);
    AjouteNonVide(t, "CouleurJauge2", g.CouleurJauge2);
    AjouteNonVide(t, "CouleurObjectif", g.CouleurObjectif);
    // Progress bars stop here: divisions and intervals belong to gauges only.
    if (g.TypeGraphe != "Jauge")
        return;
    // Zero is expressed by leaving the key out; on reading, a gauge without it gets 0, not the
    // default of 6.
    if (g.NbDivisionsJauge != 0)
        AjouteItem(t, "NbDivisionsJauge", std::to_string(g.NbDivisionsJauge));
    EcritIntervalles(g, t);
}

// What is displayed on pies, donuts, progress bars, gauges and funnels.
void EcritAffichage(const G& g, std::string& t)
{
    const std::string& type = g.TypeGraphe;
    // This test and those below must agree with EcritPour, or a setting that is off would come
    // back on.
    if (g.AfficherDonneesOk && type != "Progress" && type != "Jauge")
        AjouteItem(t, "AfficherDonneesOk", "Oui");
    // Decimals and unit go with the values: when these are hidden, both are left out and not
    // saved.
    if (g.AfficherValeursOk) {
        AjouteItem(t, "AfficherValeursOk", "Oui");
        AjouteItem(t, "NombreDecimales", g.NombreDecimales);
        AjouteItem(t, "Unite", g.Unite);
    }
    if (g.AfficherPourcentsOk && type != "Jauge") {
        AjouteItem(t, "AfficherPourcentsOk", "Oui");
        AjouteItem(t, "ParametresPourcents", g.ParametresPourcents);
    }
    if (g.AfficherValeurObjectifOk && type == "Progress")
        AjouteItem(t, "AfficherValeurObjectifOk", "Oui");
}

// True when the writer writes the setting of `absence` for this chart kind when it is on or
// filled (so that a line without it states it off or empty).
bool EcritPour(unsigned absence, const std::string& type)
{
    // Mirrors the conditions of EcritParametres and EcritAffichage. For example, a "Secteur" line
    // without AfficherDonneesOk says the data is hidden, while a "Courbe" line without it says
    // nothing, as the writer does not write that key for curves.
    switch (absence) {
    case AbsSousType: return true;
    case AbsDonnees: return EstParmi(type, {"Secteur", "Donut", "Funnel"});
    case AbsValeurs: return EstParmi(type, {"Secteur", "Donut", "Progress", "Jauge", "Funnel"});
    case AbsPourcents: return EstParmi(type, {"Secteur", "Donut", "Progress", "Funnel"});
    case AbsEtiquettes: return EstParmi(type, {"Histogramme", "Courbe", "Jauge", "Aire"});
    case AbsDivisions: return type == "Jauge";
    case AbsCouleurJauge2:
    case AbsCouleurObjectif: return type == "Jauge" || type == "Progress";
    default: return false;
    }
}

} // namespace

// Both lists exist from the start, because the writer and AffecteParametre use them without a null
// test.
TStructureGraphique::TStructureGraphique()
    : Series(std::make_unique<TListeStrings>()), Etiquettes(std::make_unique<TListeStrings>())
{
}

// The two lists are copied in depth, so the copy can change its series freely. `lecture_` starts
// false and `lues_` is not taken over: a parameter given to the copy does not trigger the absence
// rules. A new member has to be added to this list, otherwise the copy silently keeps its initial
// value.
TStructureGraphique::TStructureGraphique(const TStructureGraphique& s)
    : TypeGraphe(s.TypeGraphe), SousTypeGraphe(s.SousTypeGraphe), BarresHorizontales(s.BarresHorizontales),
      SourceDonneesAutomatique(s.SourceDonneesAutomatique), BordureGraphe(s.BordureGraphe), Ombre(s.Ombre),
      AfficherDonneesOk(s.AfficherDonneesOk), AfficherValeursOk(s.AfficherValeursOk),
      AfficherValeurObjectifOk(s.AfficherValeurObjectifOk), AfficherPourcentsOk(s.AfficherPourcentsOk),
      ParametresPourcents(s.ParametresPourcents), NombreDecimales(s.NombreDecimales), Unite(s.Unite),
      FunnelHauteurBlocProportionnelle(s.FunnelHauteurBlocProportionnelle),
      FunnelLargeurBlocProportionnelle(s.FunnelLargeurBlocProportionnelle),
      FunnelPresentationInversee(s.FunnelPresentationInversee), EtiquettesVisibles(s.EtiquettesVisibles),
      AngleEtiquette(s.AngleEtiquette), CouleurFondGraphe(s.CouleurFondGraphe), NomTableauValeurs(s.NomTableauValeurs),
      NoColonneEtiquette(s.NoColonneEtiquette), NoColonnesValeurs(s.NoColonnesValeurs),
      CouleursSeries(s.CouleursSeries), GraphesParticuliersSeries(s.GraphesParticuliersSeries),
      CouleursFondCourbes(s.CouleursFondCourbes), NbDivisionsJauge(s.NbDivisionsJauge),
      NoColonneValeurs2(s.NoColonneValeurs2), NoColonneValeurs3(s.NoColonneValeurs3),
      Series(std::make_unique<TListeStrings>(*s.Series)), Etiquettes(std::make_unique<TListeStrings>(*s.Etiquettes)),
      ValeurMinimale(s.ValeurMinimale), ValeurMaximale(s.ValeurMaximale), Legende(s.Legende),
      SensLegendeHorizontal(s.SensLegendeHorizontal), BordureLegende(s.BordureLegende), Titre(s.Titre),
      TitreAxeX(s.TitreAxeX), TitreAxeY(s.TitreAxeY), EtiquetteJauge(s.EtiquetteJauge), ValeurJauge(s.ValeurJauge),
      ValeurInterval1(s.ValeurInterval1), ValeurInterval2(s.ValeurInterval2), ValeurInterval3(s.ValeurInterval3),
      ValeurInterval4(s.ValeurInterval4), ValeurInterval5(s.ValeurInterval5), CouleurInterval1(s.CouleurInterval1),
      CouleurInterval2(s.CouleurInterval2), CouleurInterval3(s.CouleurInterval3), CouleurInterval4(s.CouleurInterval4),
      CouleurInterval5(s.CouleurInterval5), ValeurObjectif(s.ValeurObjectif), CouleurJauge2(s.CouleurJauge2),
      CouleurObjectif(s.CouleurObjectif), lecture_(false)
{
}

TStructureGraphique::~TStructureGraphique() = default;

// The result begins with a comma, since each item carries its own, and can be appended to the
// start of a zone line. TypeGraphe is written even when empty.
std::string TStructureGraphique::EcritParametres() const
{
    std::string t;
    AjouteItem(t, "TypeGraphe", TypeGraphe);
    AjouteNonVide(t, "SousTypeGraphe", SousTypeGraphe);
    // Gauges and progress bars take one value and a target, all other kinds series or columns; the
    // unused half is not saved.
    if (TypeGraphe != "Jauge" && TypeGraphe != "Progress")
        EcritDonnees(*this, t);
    else
        EcritJauge(*this, t);
    AjouteNonVide(t, "Titre", Titre);
    // White is treated like no colour and left out.
    if (!CouleurFondGraphe.empty() && CouleurFondGraphe != "#FFFFFF")
        AjouteItem(t, "CouleurFondGraphe", CouleurFondGraphe);
    if (TypeGraphe == "Histogramme" || TypeGraphe == "Courbe") {
        AjouteNonVide(t, "TitreAxeX", TitreAxeX);
        AjouteNonVide(t, "TitreAxeY", TitreAxeY);
    }
    // "Auto" and empty bounds are both left out, so the line does not tell them apart.
    if (TypeGraphe != "Progress" && TypeGraphe != "Funnel") {
        if (!ValeurMinimale.empty() && ValeurMinimale != "Auto")
            AjouteItem(t, "ValeurMinimale", ValeurMinimale);
        if (!ValeurMaximale.empty() && ValeurMaximale != "Auto")
            AjouteItem(t, "ValeurMaximale", ValeurMaximale);
    }
    if (BordureGraphe)
        AjouteItem(t, "BordureGraphe", "Oui");
    if (Ombre)
        AjouteItem(t, "Ombre", "Oui");
    if (EstParmi(TypeGraphe, {"Secteur", "Donut", "Progress", "Jauge", "Funnel"}))
        EcritAffichage(*this, t);
    // Same kinds as AbsEtiquettes in EcritPour; the two lists must stay equal.
    if (EtiquettesVisibles && EstParmi(TypeGraphe, {"Histogramme", "Courbe", "Jauge", "Aire"}))
        AjouteItem(t, "EtiquettesVisibles", "Oui");
    if (TypeGraphe == "Funnel") {
        if (FunnelHauteurBlocProportionnelle)
            AjouteItem(t, "FunnelHauteurBlocProportionnelle", "Oui");
        if (FunnelLargeurBlocProportionnelle)
            AjouteItem(t, "FunnelLargeurBlocProportionnelle", "Oui");
        if (FunnelPresentationInversee)
            AjouteItem(t, "FunnelPresentationInversee", "Oui");
    }
    return t;
}

// Takes one pair of the line. The handlers run in turn and `connue` lets only the first that
// recognises the key act; an unknown key changes no setting of its own.
void TStructureGraphique::AffecteParametre(const std::string& cle, const std::string& valeur)
{
    // Presence alone counts, whatever the value: "Non" or an empty text also marks the key as read
    // and shields it from the absence rules. NbDivisionsJauge, at index 5, sets the bit of value
    // 32.
    for (unsigned i = 0; i < NombreAbsences; ++i)
        if (cle == ClesAbsences[i])
            lues_ |= 1u << i;
    bool connue = false;
    if (cle == "NbDivisionsJauge") {
        NbDivisionsJauge = ChiffresDeTete(valeur);
        connue = true;
    } else if (cle == "SensLegendeHorizontal") {
        // The value is not looked at, even "Non" turns it on; the writer writes only "Oui".
        SensLegendeHorizontal = true;
        connue = true;
    }
    for (const CleTexte& c : Textes)
        if (!connue && cle == c.Cle) {
            this->*c.Champ = valeur;
            connue = true;
        }
    for (const CleDrapeau& d : Drapeaux)
        if (!connue && cle == d.Cle) {
            // Anything but exactly "Oui" turns the flag off, "oui" and an empty value included.
            this->*d.Champ = valeur == "Oui";
            connue = true;
        }
    // Any key beginning with "Serie" that the tables do not hold adds a series, in order of
    // arrival. The list is not emptied first, so reading a second line into the same object would
    // add to it.
    if (!connue && cle.compare(0, 5, "Serie") == 0) {
        Series->Ajoute(valeur);
        connue = true;
    }
    if (!connue && cle == "Etiquettes") {
        // ";b;c" gives an empty label, then "b", then "c"; "a;" gives "a" and an empty one. An
        // empty value adds no label, hence the test on the whole value rather than on the
        // position.
        for (size_t d = 0; !valeur.empty();) {
            const size_t p = valeur.find(';', d);
            Etiquettes->Ajoute(std::string_view(valeur).substr(d, p == std::string::npos ? p : p - d));
            if (p == std::string::npos)
                break;
            d = p + 1;
        }
    }
    // Run after each pair, so the object is right wherever the line ends and no closing call is
    // needed.
    if (lecture_)
        AppliqueAbsences();
}

// Settles the settings whose key has not been read. Both outcomes are assigned each time, so a
// result worked out before TypeGraphe was known is corrected once it arrives, and repeating the
// call does no harm. Settings already read are not touched.
void TStructureGraphique::AppliqueAbsences()
{
    // True when this kind would have had the key if the setting were on or filled, so that its
    // absence means off or empty.
    const auto absent = [&](unsigned i) { return EcritPour(i, TypeGraphe); };
    const auto nonLue = [&](unsigned i) { return !(lues_ & (1u << i)); };
    // No default is needed here: the writer writes a filled subtype for every kind, so a missing
    // key means empty.
    if (nonLue(AbsSousType))
        SousTypeGraphe.clear();
    if (nonLue(AbsDonnees))
        AfficherDonneesOk = !absent(AbsDonnees);
    if (nonLue(AbsValeurs))
        AfficherValeursOk = !absent(AbsValeurs);
    if (nonLue(AbsPourcents))
        AfficherPourcentsOk = !absent(AbsPourcents);
    if (nonLue(AbsEtiquettes))
        EtiquettesVisibles = !absent(AbsEtiquettes);
    // Without the key a "Jauge" gets 0 and a "Secteur" gets 6, ready for a later change of kind to
    // a gauge.
    if (nonLue(AbsDivisions))
        NbDivisionsJauge = absent(AbsDivisions) ? 0 : DivisionsDefaut;
    // An empty text for gauges and progress bars, the default colour for the other kinds; the
    // target colour below follows the same rule.
    if (nonLue(AbsCouleurJauge2))
        CouleurJauge2 = absent(AbsCouleurJauge2) ? std::string() : std::string(CouleurJauge2Defaut);
    if (nonLue(AbsCouleurObjectif))
        CouleurObjectif = absent(AbsCouleurObjectif) ? std::string() : std::string(CouleurObjectifDefaut);
}
