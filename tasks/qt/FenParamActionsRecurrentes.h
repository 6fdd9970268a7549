#pragma once
// Editor of the recurring records task (kind 43): the date fields bounding each occurrence, the
// follower, the deletion filter and text of a series, the notification of generated records and
// the rules filling their fields. Opening it gives the page's main table its two series fields.
#include <vector>

#include "tasks/DuplicationFiche.h"
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QComboBox;
class QLabel;
class QTreeWidget;

class TFenParamActionsRecurrentes : public TFenLienBase {
    Q_OBJECT
public:
    TFenParamActionsRecurrentes(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void ActualiseGrilleChamps();
    void ActualiseBoutonNotification();
    void ModifieRegle();
    void btnSuppressionSerieClick();
    void btnTexteSuppressionClick();
    void btnConditionNotificationClick();

    std::string tablePrincipale_;
    TParamActionsRecurrentes p_;
    TListeReglesDuplication regles_;
    std::vector<std::string> candidats_;

    QComboBox* cboDateDebut = nullptr;
    QComboBox* cboDateFin = nullptr;
    QLabel* lblSuiviPar = nullptr;
    QComboBox* cboSuiviPar = nullptr;
    QLabel* lblNotifications = nullptr;
    QComboBox* cboNotifications = nullptr;
    QTreeWidget* lstChampsDupliques = nullptr;
    QPushButton* btnModifierTableLiee = nullptr;
    QPushButton* btnSuppressionSerie = nullptr;
    QPushButton* btnTexteSuppression = nullptr;
    QPushButton* btnConditionNotification = nullptr;
};
