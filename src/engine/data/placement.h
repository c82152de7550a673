#pragma once

namespace Engine {

class DataErrors;
class SceneObject;
struct DataNode;

/// Sets an object's own keys from data: whether it is active, its pose and its rectangle.
void ReadPlacement(SceneObject& object, const DataNode& node, DataErrors& errors);

}  // namespace Engine
