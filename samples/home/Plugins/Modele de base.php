<?php
// Plug-in de base : lit une zone transmise et renvoie un message.

$nom = VTX_Variable_Get('NOM');

VTX_Transmet_MessageInfo('Bonjour ' . $nom);
?>
