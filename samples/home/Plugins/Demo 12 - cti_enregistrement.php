<?php
// Enregistrement de la fiche ouverte par un appel entrant.

$telephone = VTX_Variable_Get('NO-TELEPHONE-APPELANT');
$fiche = VTX_Variable_Get('IDENTIFIANT-FICHE');

[Votre code]

VTX_Transmet_ValeursDirectes();
?>
