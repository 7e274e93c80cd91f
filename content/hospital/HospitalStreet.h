#pragma once
// The street in front of the hospital, as the city's hospital block has it (road with markings,
// pavements and a crossing, lamp posts, palms and the shops across the road), and the way out:
// the lawn's front edge fades out and brings the player back to the city's hospital door.
namespace content {
void BuildHospitalStreet();
}
