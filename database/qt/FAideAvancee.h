#pragma once
// "Aide - paramètres d'ajout automatique de lignes supplémentaires": the advanced settings of a
// help table, with its capture sets ("Jeu de captures correspondant au contexte ajouté") and
// captured columns ("Paramètres").
#include <string>
#include <vector>

#include "database/AideQRB.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TGroupeRadio;

class TFenCorrespondanceAide : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenCorrespondanceAide(QWidget* proprietaire, std::string* colonne, std::string* zone,
                           const std::vector<std::string>& zones, const std::string& tables);

protected:
    bool ValideOk() override;

private:
    std::string* colonne_;
    std::string* zone_;

    // The controls, each named after its field.
    QComboBox* cboZoneSource;
    QComboBox* cboZoneDestination;
};

// The captures list shared by the simple mode and the capture-set dialog: rows (captured column,
// zone), the three buttons, and the zones of the chosen context.
class TListeCaptures : public QObject {
    Q_OBJECT
public:
    TListeCaptures(QWidget* dialogue, const char* nomVue, int largeur, const std::string& tables);
    void Remplit(const TPtesJeuCaptures& jeu);
    void Ecrit(TPtesJeuCaptures& jeu) const;
    void Ajoute();
    void Modifie();
    void Supprime();
    // Asks to clear the rows (when there are some), then takes the zones of the context.
    void ContexteChange(const TtplBlocQRB& proprietaire, const std::string& contexte);
    void FixeTables(const std::string* tables) { tables_ = tables; }

    QTreeWidget* Vue;
    std::vector<std::string> Zones;

private:
    QWidget* dialogue_;
    const std::string* tables_;
};

class TFenJeuCapturesContexte : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenJeuCapturesContexte(QWidget* proprietaire, const TtplBlocQRB& bloc, TPtesJeuCaptures* jeu,
                            const TStructAideAvancee& avancee, const std::vector<std::string>& contextes);
    TListeCaptures* Captures;

protected:
    bool ValideOk() override;

private:
    const TtplBlocQRB& bloc_;
    TPtesJeuCaptures* jeu_;
    bool charge_ = false;

    // The controls, each named after its field.
    QComboBox* cboContexteAjoute;
};

class TFenAideAvancee : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAideAvancee(QWidget* proprietaire, TtplBlocQRB& bloc, TStructAideAvancee& avancee,
                    const TListeColonnesAide& colonnes);

protected:
    bool ValideOk() override;

private:
    void AppliqueMode();
    void RemplitChamps();
    void ChoixChange();
    void Ajoute();
    void Modifie();
    void Supprime();
    void AfficheJeu(int i);
    bool Expert() const;

    TtplBlocQRB& bloc_;
    TStructAideAvancee& avancee_;
    std::vector<std::string> contextes_;
    TListeCaptures* captures_;
    bool charge_ = false;

    // The controls, each named after its field.
    QPushButton* btnTablesBDD;
    QLineEdit* edtTablesBDD;
    QComboBox* cboChampFiltre;
    QComboBox* cboValeurFiltre;
    QComboBox* cboChampTri;
    QComboBox* cboSensTri;
    QComboBox* cboContexteAjoute;
    QPushButton* btnContexteAjoute;
    QCheckBox* cacExpert;
    QTreeWidget* lstListeCorrespondances;
    QTreeWidget* lstListeJeuxCaptures;
    QPushButton* btnAjouterZone;
    QPushButton* btnModifierZone;
    QPushButton* btnSupprimerZone;
    QPushButton* btnExecutionTache;
    TGroupeRadio* grpNbNiveaux;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Runs the advanced settings on `avancee` (a copy the caller keeps on true).
bool EditeAideAvancee(QWidget* proprietaire, TtplBlocQRB& bloc, TStructAideAvancee& avancee,
                      const TListeColonnesAide& colonnes);

extern TFenAideAvancee* FenAideAvancee;
