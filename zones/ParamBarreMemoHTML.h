#pragma once
// Toolbar buttons of an HTML memo: 22 flags, kept in zone lines as the ";"-separated list of the
// keywords of the buttons shown (key "BoutonsHTML").
#include <string>
#include <string_view>

class TStructBoutonsMemoHTML {
public:
    static constexpr int NombreBoutons = 22;

    // Buttons 0 to 13 shown, 14 to 21 hidden.
    TStructBoutonsMemoHTML();
    TStructBoutonsMemoHTML(const TStructBoutonsMemoHTML& source) { Copie(source); }
    TStructBoutonsMemoHTML& operator=(const TStructBoutonsMemoHTML& source)
    {
        Copie(source);
        return *this;
    }

    void Copie(const TStructBoutonsMemoHTML& source);
    // Keywords of the buttons shown, in button order, joined by ";".
    std::string DonneListeBoutons() const;
    // Every flag off, then on for each piece equal to a keyword (exact; other pieces ignored).
    void LitListeBoutons(std::string_view liste);

    // Flag i (0 to 21) in the order of the fields below.
    bool& Drapeau(int i);
    bool Drapeau(int i) const { return const_cast<TStructBoutonsMemoHTML*>(this)->Drapeau(i); }
    // Keyword of button i ("gras" … "sep-horizontal").
    static const char* MotCle(int i);

    bool StyleGras;
    bool StyleItalique;
    bool StyleSouligne;
    bool StyleBarre;
    bool AlignementGauche;
    bool AlignementDroite;
    bool AlignementCentre;
    bool AlignementJustifie;
    bool NomPolice;
    bool TailleTexte;
    bool CouleurEncre;
    bool CouleurFond;
    bool PuceSimple;
    bool PuceNumerotee;
    bool Image;
    bool Imprimer;
    bool Smiley;
    bool CodeHTML;
    bool LienUrl;
    bool AugmentationIndentation;
    bool DiminutionIndentation;
    bool SepHorizontal;
};
