// Vevi's part of a player's progress: the lessons already given, whether her lessons are on,
// and the two island lessons given once.
#pragma once

class TVeviTutorial;
class TPlayerRecordOwners;

void RegisterTutorialBlocks(TVeviTutorial& tutorial, TPlayerRecordOwners& owners);
