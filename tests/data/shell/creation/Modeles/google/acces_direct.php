<?php
include "acces_direct.inc";
