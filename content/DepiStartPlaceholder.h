#pragma once
// "DepiStart" until the scene flow exists: a screen that says where the hub would lead.
namespace content {

void RegisterDepiStartPlaceholder();

}  // namespace content
