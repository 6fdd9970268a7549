#pragma once
// Dialog "Formule": the formula editor that every formula field of the builder opens.
// The caller hands the formula text (8-bit, written back only on OK) and the lists the formula may
// refer to (screen zones, database zones, columns of the step's ASCII file; each may be null and
// must outlive the editor), sets the modes it needs, runs it modally and destroys it:
//
//     TDlgFormule dlg(fenetre, &formule, &zonesEcran, nullptr, nullptr);
//     dlg.ModeStyle = true;
//     if (dlg.Execute()) … // `formule` holds the new text
//
// Line breaks: a "[CRLF]" in the text shows as a line break, and OK joins the lines with "[CRLF]".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QsciScintilla;
class TListeStrings;
class TListeTabStrings;
class TtplBlocQRB;

class TDlgFormule : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `formule` is borrowed (in/out). Rows of `zonesEcran`: zone identifier, type label; rows of
    // `zonesBDD`: upper-case TABLE.FIELD, type label; `zonesAscii`: column names.
    TDlgFormule(QWidget* proprietaire, std::string* formule, const TListeTabStrings* zonesEcran = nullptr,
                const TListeTabStrings* zonesBDD = nullptr, const TListeStrings* zonesAscii = nullptr);
    ~TDlgFormule() override;

    // Runs the editor modally; true when closed with OK (the caller's text then holds the formula).
    bool Execute();
    // The caption of the screen zones button and the title over their list; an empty text keeps
    // the default.
    void LibellesZonesEcran(const std::string& bouton, const std::string& titre);
    // The title over the field list; an empty text keeps the default.
    void LibelleZonesFichier(std::string_view titre);
    // The caller's functions alone in the function list, without the macros (an Excel formula).
    void FonctionsSeules(const std::vector<std::string>& fonctions);

    // Settings made by the caller before showing (all off or none at construction).
    TtplBlocQRB* BlocTraitement = nullptr;
    TtplBlocQRB* BlocContexte = nullptr;
    bool ModeStyle = false;
    bool ModeFiltreFixe = false;
    bool ModeAgregats = false;
    bool SansFonctions = false;
    bool SansCompteur = false;
    // The function list holds only the entries the caller gives (FonctionsSeules); a chosen entry
    // is inserted as it stands.
    bool FonctionsAppelantSeules = false;

    // The lists handed at construction (the wizards read them).
    const TListeTabStrings* DonneZonesEcran() const { return zonesEcran_; }
    const TListeTabStrings* DonneZonesBDD() const { return zonesBDD_; }
    const TListeStrings* DonneZonesAscii() const { return zonesAscii_; }

    // Own operations.
    void RemplitListes();
    // Inserts the pending piece at the caret (through the function's wizard when it has one).
    void InsereElement();
    // Puts the caret at a character position of the text (-1: the end); gives the position used.
    int PositionneCurseur(int position);

    // Page kind of the current document when the lists were filled (-1 without one).
    int DonneTypePage() const { return typePage_; }
    // The offered function names (filled when the editor is shown).
    const TListeStrings& DonneListeFonctions() const { return *fonctions_; }

    // The pending piece (8-bit): what the next insertion puts in.
    std::string ElementAInserer;

protected:
    void showEvent(QShowEvent* e) override;
    bool ValideOk() override;

private:
    enum Liste { Macros, Fonctions, ZonesRAM, ZonesFichier, ZonesAscii };
    void Construit();
    QToolButton* BoutonPalette(int bouton);
    void FormShow();
    void ChoisitPiece(QTreeWidgetItem* ligne, Liste liste);
    void InserePalette(std::string_view piece);
    void AjouteConstanteChaine();
    void AfficheOnglet(QPushButton* bouton);
    // The memo's text as the caller stores it (lines joined with "[CRLF]").
    std::string TexteMemo() const;
    // Caret position in characters (each line break counts one).
    int PositionCurseur() const;

    std::string* formule_;
    const TListeTabStrings* zonesEcran_;
    const TListeTabStrings* zonesBDD_;
    const TListeStrings* zonesAscii_;
    std::unique_ptr<TListeStrings> fonctions_;
    QString texteCharge_;
    int typePage_ = -1;
    bool montre_ = false;

    // The controls, each named after its field.
    QsciScintilla* AdvMemo1 = nullptr;
    QWidget* PaletteOperateurs = nullptr;
    QToolButton* spbPlus = nullptr;
    QToolButton* spbMoins = nullptr;
    QToolButton* spbMultiplier = nullptr;
    QToolButton* spbDiviser = nullptr;
    QToolButton* spbEgal = nullptr;
    QToolButton* spbDifferent = nullptr;
    QToolButton* spbSuperieur = nullptr;
    QToolButton* spbSuperieurEgal = nullptr;
    QToolButton* spbInferieurEgal = nullptr;
    QToolButton* spbInferieur = nullptr;
    QToolButton* spbOu = nullptr;
    QToolButton* spbET = nullptr;
    QToolButton* spbAjouterConstanteChaine = nullptr;
    QToolButton* spbCache = nullptr;
    QToolButton* spbInhibe = nullptr;
    QToolButton* spbObligatoire = nullptr;
    QWidget* PanneauGauche = nullptr;
    QLabel* TitreMacros = nullptr;
    QTreeWidget* lstMacros = nullptr;
    QLabel* TitreFonctions = nullptr;
    QTreeWidget* lstFonctions = nullptr;
    QWidget* PanneauDroit = nullptr;
    QWidget* PanneauBoutonsZones = nullptr;
    QPushButton* btnZonesEcran = nullptr;
    QPushButton* btnZonesBDD = nullptr;
    QPushButton* btnZonesAscii = nullptr;
    QWidget* SousPanneauDroit = nullptr;
    QWidget* PanneauZonesEcran = nullptr;
    QLabel* TitreEcran = nullptr;
    QLabel* TitreFichier = nullptr;
    QTreeWidget* lstZonesRAM = nullptr;
    QWidget* PanneauZonesFichiers = nullptr;
    QTreeWidget* lstZonesFichier = nullptr;
    QWidget* PanneauZonesAscii = nullptr;
    QLabel* TitreAscii = nullptr;
    QTreeWidget* lstZonesAscii = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
    QPushButton* btnAjouter = nullptr;
    QWidget* panneauInformations = nullptr;
    QLabel* lblInformations = nullptr;
};
