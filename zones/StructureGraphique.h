#pragma once
// The settings of a chart zone: the kind of chart, where its values come from (a table of values
// or series typed in the chart dialog), legend, titles, axis bounds, what is displayed, the bounds
// and colours of a gauge and the options of a funnel. Writes the chart part of the zone line and
// takes it back one key at a time. Texts are 8-bit.
#include <cstdint>
#include <memory>
#include <string>

#include "base/ListeStrings.h"

class TStructureGraphique {
public:
    // Every setting at its default; no series, no label.
    TStructureGraphique();
    // A copy of every setting, lists included (what was read of a line is not carried over).
    TStructureGraphique(const TStructureGraphique& source);
    TStructureGraphique& operator=(const TStructureGraphique&) = delete;
    ~TStructureGraphique();

    // The chart part of the zone line: ",Key=Value" pieces, the first being TypeGraphe.
    std::string EcritParametres() const;
    // Sets the setting that `cle` names from a value taken from a zone line (trimmed, unescaped);
    // an unknown key changes nothing. A number key whose value is not a number keeps its default.
    // Keys are expected in line order on a structure that holds no other change: a setting that
    // the writer leaves out when it is off or empty, and that the line leaves out, reads as off or
    // empty, so that the line is written back as it was read.
    void AffecteParametre(const std::string& cle, const std::string& valeur);

    std::string TypeGraphe = "Histogramme";
    std::string SousTypeGraphe = "Standard";
    bool BarresHorizontales = false;
    bool SourceDonneesAutomatique = true;
    bool BordureGraphe = false;
    bool Ombre = false;
    bool AfficherDonneesOk = true;
    bool AfficherValeursOk = true;
    bool AfficherValeurObjectifOk = false;
    bool AfficherPourcentsOk = true;
    std::string ParametresPourcents = "0;0;0-12";
    std::string NombreDecimales = "0";
    std::string Unite;
    bool FunnelHauteurBlocProportionnelle = false;
    bool FunnelLargeurBlocProportionnelle = false;
    bool FunnelPresentationInversee = false;
    bool EtiquettesVisibles = true;
    std::string AngleEtiquette = "0";
    std::string CouleurFondGraphe = "#FFFFFF";
    std::string NomTableauValeurs;
    std::string NoColonneEtiquette = "1";
    std::string NoColonnesValeurs = "2";
    std::string CouleursSeries;
    std::string GraphesParticuliersSeries;
    std::string CouleursFondCourbes;
    std::int32_t NbDivisionsJauge = 6;
    std::string NoColonneValeurs2;
    std::string NoColonneValeurs3;
    std::unique_ptr<TListeStrings> Series;
    std::unique_ptr<TListeStrings> Etiquettes;
    std::string ValeurMinimale = "Auto";
    std::string ValeurMaximale = "Auto";
    std::string Legende = "Aucune";
    bool SensLegendeHorizontal = false;
    bool BordureLegende = true;
    std::string Titre;
    std::string TitreAxeX;
    std::string TitreAxeY;
    std::string EtiquetteJauge;
    std::string ValeurJauge;
    std::string ValeurInterval1, ValeurInterval2, ValeurInterval3, ValeurInterval4, ValeurInterval5;
    std::string CouleurInterval1 = "#008000";
    std::string CouleurInterval2 = "#80FF00";
    std::string CouleurInterval3 = "#FFFF80";
    std::string CouleurInterval4 = "#FF8040";
    std::string CouleurInterval5 = "#FF0000";
    std::string ValeurObjectif;
    std::string CouleurJauge2 = "36;112;250;1-0;0;0-12";
    std::string CouleurObjectif = "192;192;192;0.2";

private:
    // Gives the settings that the writer omits when off or empty, and whose key has not been read,
    // the value their absence states for the chart kind read so far (else their default).
    void AppliqueAbsences();

    bool lecture_ = true;        // no change but keys read since construction
    std::uint32_t lues_ = 0;     // the keys read among those AppliqueAbsences looks at
};
