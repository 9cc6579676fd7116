#pragma once
// The lane of the second car of a shared pair, drawn from the lanes that go
// with the first car's lane (0: 1 or 2; 1: 0, 2 or 3; 2: 0, 1 or 3; 3: 0 or
// 1), each equally likely. -1 for a first lane outside 0 to 3.
int DrawSecondCarLane(int firstLane);
